/*
 * Tracks the pressing colliders on a plate and turns the first arrival and the last departure into
 * key events. Enter and exit use the same tag test, and the animation and key change only when the
 * plate goes down or up.
 */
#include "game/objects/ObjectSwitchPress.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"
#include "game/objects/ObjectAnimation.h"

namespace game {

void ObjectSwitchPress::Fields(engine::FieldVisitor& v) {
    v.Field("m_key", m_key);
    v.Field("m_button", m_button);
}

void ObjectSwitchPress::Start() {
    m_on = false;
    m_colliders.clear();
}

bool ObjectSwitchPress::Presses(const engine::Collider2D& collider) {
    return collider.CompareTag(GameConstant::TAG_PLAYER) || collider.CompareTag(GameConstant::TAG_OBJECT_BOX) ||
           collider.CompareTag(GameConstant::TAG_MONSTER_MOVE_GROUND);
}

void ObjectSwitchPress::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!Presses(other)) return;
    // Recorded even when the plate is already down: with the player and a box on it the list holds
    // two, so the player's exit leaves one and the plate stays down.
    m_colliders.emplace_back(&other);
    if (m_on) return;
    SoundManager::PlaySound3D("object-switch-press", 5.0f, false, transform().position());
    m_on = true;
    ObjectAnimation::Play(m_button.Get(), "down", false, *this);
    GameController::DoTrigger(m_key, true);
}

void ObjectSwitchPress::OnTriggerExit2D(engine::Collider2D& other) {
    if (!Presses(other)) return;
    // Exits also come when a collider on the plate is switched off or its object destroyed.
    auto it = std::find_if(m_colliders.begin(), m_colliders.end(),
                           [&other](const engine::Ref<engine::Collider2D>& c) { return c.id() == other.id(); });
    // One exit removes one entry, and an exit with no matching entry removes none.
    if (it != m_colliders.end()) m_colliders.erase(it);
    if (!m_on || !m_colliders.empty()) return;
    m_on = false;
    ObjectAnimation::Play(m_button.Get(), "up", false, *this);
    GameController::DoTrigger(m_key, false);
}

}  // namespace game
