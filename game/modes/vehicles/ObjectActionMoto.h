#pragma once

#include <vector>

#include "engine/anim/Easing.h"
#include "engine/anim/Sequence.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class VirtualCamera;
}  // namespace engine

namespace game {

class PlayerMoto;

/// The pacing of a motorbike level. Three frames after it starts it parks the rider's bike, sets
/// the bike's pace to the path's length divided by the ride time, and runs two moves: the rider
/// rides in to the start line (path point 0) in m_timeDelay seconds, which begins the ride, and
/// then this object moves from point 0 to point 1 in totalTime seconds, after which the ride is
/// completed. It also moves the camera's follow offset: one second into the ride the offset the
/// bike reports (from the left and right input) takes over, until the ride ends. On completion
/// the monsters freeze and die, the rider finishes and the bike rides off at twice the pace; on
/// failure the moves stop, the monsters freeze and the bike stops.
class ObjectActionMoto final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectActionMoto)

    /// Defaults for values refused at load.
    static constexpr float DEFAULT_TOTAL_TIME = 20.0f;
    static constexpr float DEFAULT_SPEED = 6.0f;
    static constexpr float DEFAULT_DISTANCE = 120.0f;
    /// Frames between the start and the ride-in.
    static constexpr int START_FRAMES = 3;
    /// Seconds of the follow offset's move at the start of the ride.
    static constexpr float OFFSET_TIME = 1.0f;
    /// The automatic wheelie after the completion.
    static constexpr float FINISH_WHEELIE_DELAY = 0.3f;

    /// Values kept for the level editor's pacing tool; the ride reads only totalTime, its
    /// length in seconds.
    float speed = DEFAULT_SPEED;
    /// Length of the pacing move from point 0 to point 1, s.
    float totalTime = DEFAULT_TOTAL_TIME;
    /// Kept for the pacing tool only; the ride measures m_path itself, world units.
    float distance = 0.0f;
    /// Seconds of the ride-in to the start line.
    float m_timeDelay = 1.0f;
    /// Point 0 is the start line; the pacing move runs in x from point 0 to point 1.
    std::vector<engine::Vector3> m_path;
    /// Ease of the ride-in and of the pacing move (and of their sequence, unless Unset).
    engine::Ease m_ease = engine::Ease::Linear;
    /// The camera follow offset in x at the start of the ride.
    float m_distanceCamera = 0.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The path's length in x and y.
    float m_distance() const;
    /// The pace of the ride: m_distance / totalTime.
    float m_speed() const;
    /// m_distance / speed.
    float m_duration() const;

    // Hub handlers.
    void OnBegin();
    void OnCompleted();
    void OnFailed();
    void OnFollowOffsetCamera(float offsetX);

    void StartGame();
    /// Moves the camera's follow offset to (x, y) over a second; then the bike's offsets apply.
    void UpdateFollowOffset(engine::Vector2 offset);

    bool lockOffsetCamera() const { return m_lockOffsetCamera; }
    engine::Sequence* sequence() const { return m_sequence.Get(); }

private:
    engine::Routine IStart();
    engine::Routine IWaitWheelie(float duration);

    engine::Ref<engine::Sequence> m_sequence;
    engine::Ref<engine::GameObject> m_objectMoto;
    engine::Ref<PlayerMoto> m_playerMoto;
    engine::Ref<engine::VirtualCamera> m_vitrualCamera;
    bool m_lockOffsetCamera = true;
};

}  // namespace game
