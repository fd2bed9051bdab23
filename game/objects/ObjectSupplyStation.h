#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class SkeletonAnimation;
}  // namespace engine

namespace game {

/// The supply station of the auto-fire rooms: greets the player once and opens the supply
/// offer (GameController::ShowPopupSupplyStation); used once.
class ObjectSupplyStation final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectSupplyStation)

    enum class GetSupplyState { Wait = 0, Hello = 1, Done = 2 };

    /// With "idle" and "hello".
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// The trigger that starts the station.
    engine::Ref<engine::Collider2D> m_startCollider;
    /// The supply display, hidden once used.
    engine::Ref<engine::GameObject> m_endSupply;
    GetSupplyState m_state = GetSupplyState::Wait;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Ends the greeting early (bound by templates).
    void ReachToLimit();
    void OnShowPopupSupplyStation(bool show);

private:
    void Offer();
};

}  // namespace game
