/*
 * Raises the key from OnDestroy unless a quit was announced first, by the controller's event or by
 * the engine; both set m_quitting.
 */
#include "game/enemies/ObjectMonsterTriggerDestroy.h"

#include "game/core/GameController.h"

namespace game {

void ObjectMonsterTriggerDestroy::Fields(engine::FieldVisitor& v) {
    v.Field("m_key", m_key);
    v.Field("m_state", m_state);
}

void ObjectMonsterTriggerDestroy::Awake() { GameController::quitEvent.Add(this, &ObjectMonsterTriggerDestroy::OnQuit); }

void ObjectMonsterTriggerDestroy::OnDestroy() {
    // Unsubscribing comes before the early return, so it also happens on a quit or with an empty
    // key.
    GameController::quitEvent.Remove(this, &ObjectMonsterTriggerDestroy::OnQuit);
    if (m_quitting || m_key.empty()) return;
    GameController::DoTrigger(m_key, m_state);
}

void ObjectMonsterTriggerDestroy::OnQuit(QuitGameReason /*reason*/) { m_quitting = true; }

void ObjectMonsterTriggerDestroy::OnApplicationQuit() { m_quitting = true; }

}  // namespace game
