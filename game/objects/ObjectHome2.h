#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class Player;

/// The keyed exit: a locked cage with a captive. The player holding its key, with no points
/// left, is stopped in front of it; his key flies to the cage and raises the cage's key, the
/// cage opens and the player's win sequence completes the level (GameController::PlayerWin).
/// The points are read when the exit starts as well as on every change, so a level without
/// stars can be won.
class ObjectHome2 final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectHome2)

    /// Height above the stop point where the key flies to.
    static constexpr float KEY_HEIGHT = 1.5f;

    /// The key that opens the keyed exit (held key name and trigger key).
    std::string m_key;
    /// The captive's skin number.
    int m_skin = 1;
    /// Where the player stops, in front of the cage.
    engine::Ref<engine::Transform> m_startFinishPont;
    /// The cage door, with "idle", "dead" and "dead_idle".
    engine::Ref<engine::SkeletonAnimation> m_door;
    /// The captive.
    engine::Ref<engine::SkeletonAnimation> m_skinSpine;
    /// Opened by the trigger bus.
    bool m_state = false;
    /// The player has been taken in.
    bool m_trigger = false;
    /// No points are left.
    bool m_complete = false;
    /// The win animation the captive cheers with (the player's, when it names one).
    std::string m_animWin;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    void OnTrigger(const std::string& key, bool state);
    void OnUpdatePoint(int remaining, std::optional<engine::Vector3> itemPos, int direction);
    void OnLevelLoaded();
    void OnPlayerInHome(Player* player);

private:
    /// Hands the key over once the player's door-opening pose of `pose` seconds is done.
    engine::Routine IHandOverKey(float pose);
    void OpenCage();
};

}  // namespace game
