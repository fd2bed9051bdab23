#pragma once

#include <string>
#include <vector>

#include "engine/anim/PathTweener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace game {

/// A platform that follows its path forward when its key turns true and back when it turns
/// false, carrying the player, the boxes and the walking follower monsters standing in its zone.
class ObjectElevatorPath final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectElevatorPath)

    /// The trigger key that moves the elevator along its path.
    std::string m_key;
    /// Seconds for the whole path.
    float m_moveTime = 4.0f;
    /// World points; the first is the start.
    std::vector<engine::Vector3> m_path;
    bool m_state = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void OnTrigger(const std::string& key, bool state);
    void Move();
    void MoveInvert();
    const std::vector<engine::Vector3>& GetPath() const { return m_path; }
    void UpdatePath(engine::Vector3 value, int index);

    engine::PathTweener* tween() const { return m_tween.Get(); }

private:
    engine::Ref<engine::PathTweener> m_tween;
};

}  // namespace game
