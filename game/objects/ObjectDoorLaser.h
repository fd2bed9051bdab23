#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

/// A laser barrier: every raise of its key (either state) switches the beam on or off. The
/// beam's body is active only once "on" has finished.
class ObjectDoorLaser final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectDoorLaser)

    /// The trigger key that switches the laser door off.
    std::string m_key;
    /// Whether the beam is on at the start.
    bool m_isOn = false;
    /// The beam's body.
    engine::Ref<engine::GameObject> m_body;
    /// The emitter, with "on", "on_idle", "off" and "idle".
    engine::Ref<engine::SkeletonAnimation> m_spine;
    bool m_state = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnTrigger(const std::string& key, bool state);
    /// Beam on.
    void Open();
    /// Beam off.
    void Close();

private:
    engine::Routine IFirstPose();
};

}  // namespace game
