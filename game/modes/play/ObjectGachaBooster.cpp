/*
 * Waits until it is armed, then opens a reward popup on the player's first contact and destroys
 * its object. Arming comes from an empty key at Start or from a matching trigger event, which it
 * listens to between Awake and OnDestroy.
 */
#include "game/modes/play/ObjectGachaBooster.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/challenge/ChallengeController.h"

namespace game {

void ObjectGachaBooster::Fields(engine::FieldVisitor& v) {
    v.Field("m_keyActive", m_keyActive);
    v.Field("m_idWeapons", m_idWeapons);
}

void ObjectGachaBooster::Awake() { GameController::triggerEvent.Add(this, &ObjectGachaBooster::OnTrigger); }

void ObjectGachaBooster::OnDestroy() { GameController::triggerEvent.Remove(this, &ObjectGachaBooster::OnTrigger); }

void ObjectGachaBooster::Start() {
    m_opened = false;
    m_stateObject = m_keyActive.empty();
}

void ObjectGachaBooster::OnTrigger(const std::string& key, bool state) {
    // Once armed it stays armed.
    if (m_stateObject || key != m_keyActive) return;
    // A matching key sent with a false state leaves the statue unarmed and still listening.
    m_stateObject = state;
}

void ObjectGachaBooster::OnTriggerEnter2D(engine::Collider2D& other) { Touch(other); }

// Covers a player who is already standing inside when the key arms the statue and so causes no new
// enter contact.
void ObjectGachaBooster::OnTriggerStay2D(engine::Collider2D& other) { Touch(other); }

void ObjectGachaBooster::Touch(engine::Collider2D& other) {
    if (!m_stateObject || m_opened || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    // Set before the popup opens, so a further contact cannot open a second one.
    m_opened = true;
    if (MainModel::IsAutoFire()) {
        AutoFireController::ShowPopupBooster(true);
    } else {
        ChallengeController::ActiveGacha(true, m_idWeapons);
    }
    engine::Destroy(&gameObject());
}

}  // namespace game
