#pragma once

#include <string>

#include "engine/anim/Sequence.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

/// The exit gate of an auto-fire room: closed until its trigger key opens it; once its opening
/// animation has played it glows and its exit trigger (a collider on the gate's own object) sends
/// the player walking to the finish point, once.
class ObjectTeleportGateWithKey final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectTeleportGateWithKey)

    enum class GateState { Off = 0, On = 1, OnLoop = 2 };

    /// The trigger key that opens the gate.
    std::string m_key;
    /// Show the room-clear banner when it opens.
    bool m_isShowRoomClear = true;
    /// The banner reads as a boss clear.
    bool m_isClearBoss = false;
    /// Animation "on".
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// Colliders of the open and of the closed gate.
    engine::Ref<engine::GameObject> m_onCollider;
    /// The closed gate's blocker, removed once it opens.
    engine::Ref<engine::GameObject> m_offCollider;
    /// The exit trigger, enabled only while the gate is fully open.
    engine::Ref<engine::Collider2D> m_exitCollider;
    /// The glow.
    engine::Ref<engine::SpriteRenderer> m_light;
    /// Where the player walks when he takes the gate.
    engine::Ref<engine::Transform> m_finishPoint;

    GateState m_gateState = GateState::Off;
    bool m_isLightActive = false;
    /// The player has taken the gate.
    bool m_isDone = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnTrigger(const std::string& key, bool state);
    void SetState(GateState state);

private:
    void ActiveLight(bool active);

    engine::Ref<engine::Sequence> m_lightSequence;
};

}  // namespace game
