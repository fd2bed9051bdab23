/*
 * Runs a one-time greeting that ends in the supply offer. The state only moves forward, from Wait
 * to Hello to Done: the player's touch starts the greeting, and the end of its animation or a
 * ReachToLimit message makes the offer, whichever comes first. The closing of the popup comes back
 * through GameController's event.
 */
#include "game/objects/ObjectSupplyStation.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"
#include "game/objects/ObjectAnimation.h"

namespace game {

void ObjectSupplyStation::Fields(engine::FieldVisitor& v) {
    v.Field("m_spine", m_spine);
    v.Field("m_startCollider", m_startCollider);
    v.Field("m_endSupply", m_endSupply);
}

void ObjectSupplyStation::Awake() {
    // Templates bind the early end of the greeting by name.
    Messages("ReachToLimit", &ObjectSupplyStation::ReachToLimit);
}

void ObjectSupplyStation::Start() {
    GameController::showPopupSupplyStation.Add(this, &ObjectSupplyStation::OnShowPopupSupplyStation);
    ObjectAnimation::Play(m_spine.Get(), "idle", true, *this);
}

void ObjectSupplyStation::OnDestroy() {
    GameController::showPopupSupplyStation.Remove(this, &ObjectSupplyStation::OnShowPopupSupplyStation);
}

void ObjectSupplyStation::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_state != GetSupplyState::Wait || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    if (m_startCollider) m_startCollider->SetEnabled(false);
    m_state = GetSupplyState::Hello;
    SoundManager::PlaySound("spin-win");
    ObjectAnimation::Play(m_spine.Get(), "hello", false, *this, [this] {
        ObjectAnimation::Play(m_spine.Get(), "idle", true, *this);
        // ReachToLimit may have made the offer while the greeting still played; this test keeps
        // the popup from being opened twice.
        if (m_state != GetSupplyState::Done) Offer();
    });
}

void ObjectSupplyStation::ReachToLimit() {
    if (m_state != GetSupplyState::Hello) return;
    if (m_endSupply) m_endSupply->SetActive(false);
    Offer();
}

void ObjectSupplyStation::Offer() {
    m_state = GetSupplyState::Done;
    GameController::ShowPopupSupplyStation(true);
}

void ObjectSupplyStation::OnShowPopupSupplyStation(bool show) {
    // Stations share this event, so a closing popup concerns only one that has made its offer; a
    // station still in Wait keeps its trigger and display.
    if (show || m_state != GetSupplyState::Done) return;
    if (m_startCollider) m_startCollider->SetEnabled(false);
    if (m_endSupply) m_endSupply->SetActive(false);
}

}  // namespace game
