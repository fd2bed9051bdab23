#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Renderer;
class SkeletonAnimation;
class SpriteRenderer;
class TrackEntry;
class Transform;
}  // namespace engine

namespace game {

class Player;

/// The helicopter of a helicopter level, carrying the level's player in its door. It flies in to
/// path point 0 and opens its door while the player steps in (from then on the player only aims
/// and fires), flies the path in totalTime seconds, closes its door and flies to the finish
/// point, after which the player completes the level. Its health bar follows the player's
/// health; at 0 it is destroyed, the level fails and quits 2.3 s later. While the tap hint is
/// shown the flight stands still.
class HelicopterPlayer final : public engine::Behaviour {
    ENGINE_COMPONENT(HelicopterPlayer)

    enum class State { IdleClose = 0, Open = 1, IdleOpen = 2, Close = 3, Dead = 4, Finish = 5 };

    /// Width of the full health bar, world units.
    static constexpr float MAX_WIDTH_PROGRESS = 3.90625f;
    static constexpr const char* ANIM_IDLE_CLOSE = "fly_1";
    static constexpr const char* ANIM_OPEN = "fly_2";
    static constexpr const char* ANIM_IDLE_OPEN = "fly_3";
    static constexpr const char* ANIM_CLOSE = "fly_closeDoor";
    static constexpr const char* ANIM_HIT = "hit";
    static constexpr const char* ANIM_FINISH = "start";
    static constexpr const char* TRAIL_CHILD = "hp-progress-white";
    /// Defaults for values refused at load.
    static constexpr float DEFAULT_SPEED = 5.0f;
    static constexpr float DEFAULT_TOTAL_TIME = 20.0f;
    static constexpr float DEFAULT_DISTANCE = 100.0f;
    static constexpr float APPROACH_TIME = 1.6f;
    static constexpr float WALK_DELAY = 0.6f;
    static constexpr float WALK_TIME = 0.5f;
    static constexpr float BAR_DELAY = 0.3f;
    static constexpr float BAR_TIME = 0.2f;
    static constexpr float HIT_MIX = 0.1f;
    static constexpr float WRECK_SECONDS = 1.8f;
    static constexpr float QUIT_SECONDS = 0.5f;

    /// Values kept for the level editor's pacing tool: the path flight lasts totalTime seconds;
    /// speed is the speed of the flight to the finish point and of the flight time shown.
    float speed = DEFAULT_SPEED;
    /// Length of the path flight, s.
    float totalTime = DEFAULT_TOTAL_TIME;
    /// Kept for the pacing tool only; the flight measures m_path itself, world units.
    float distance = 0.0f;
    /// Seconds before the approach.
    float m_timeDelay = 0.0f;
    /// The flight path; point 0 is where the approach ends.
    std::vector<engine::Vector3> m_path;
    /// Its local x is where the player stands during the approach, and while flying.
    engine::Ref<engine::Transform> m_localPlayerFinish;
    /// Its local x is the seat the player walks to from the door (the player's own x when not set).
    engine::Ref<engine::Transform> m_localPlayerBegin;
    /// The finish point (its x; the y is path point 0's).
    engine::Ref<engine::Transform> m_helicopterFinish;
    /// The door, drawn behind the player while it flies and in front of it otherwise.
    engine::Ref<engine::Renderer> m_meshDoorHelicopter;
    /// The helicopter's renderers, switched off once the wreck has burned.
    std::vector<engine::Ref<engine::Renderer>> m_rendererHelicopter;
    /// The health bar's fill (its sibling "hp-progress-white" trails it); may be absent.
    engine::Ref<engine::SpriteRenderer> m_healthProgress;
    /// What the camera follows during the flight.
    engine::Ref<engine::GameObject> m_cameraFollow;
    /// The helicopter's skeleton: its loops on track 0, the hit on track 1.
    engine::Ref<engine::SkeletonAnimation> m_skeleton;
    /// Switched on at the destruction.
    std::vector<engine::Ref<engine::GameObject>> m_explosionDestroy;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The path's length in x and y.
    float m_distance() const;
    float m_speed() const;
    /// The flight time shown: m_distance / speed.
    float m_duration() const;
    State state() const { return m_state; }
    engine::Vector2 finishPoint() const { return m_finishPoint; }
    engine::Tween* moveTweener() const { return m_moveTweener.Get(); }

    // Hub handlers.
    void OnInitUI();
    void OnBegin();
    void OnReady();
    void OnFinish();
    void OnHandTutorialUI(bool active);
    void OnUpdateHealth(float remainHp, bool isPlus);
    void OnAnimComplete(engine::TrackEntry& entry);

    void Init();
    void UpdateHealthProgress();
    void MoveToFinish();
    void Dead();
    void Hit();

private:
    engine::Routine IStartSkeleton();
    engine::Routine IHit(float seconds);
    engine::Routine IDestroy();
    void Approach();
    void WalkIn();
    void Loop(const char* animation, bool loop);
    void ShowHealthBar(bool shown);
    void Subscribe();
    void Unsubscribe();

    engine::Ref<Player> m_player;
    engine::Ref<engine::Tween> m_hpTweener;
    engine::Ref<engine::Tween> m_moveTweener;
    engine::CoroutineHandle m_hitTimer;
    engine::Ref<engine::SpriteRenderer> m_healthBlack;
    engine::Vector2 m_finishPoint;
    State m_state = State::IdleClose;
    bool m_dead = false;
    bool m_skeletonHooked = false;
};

}  // namespace game
