/*
 * Waits on the shared trigger event for one key and then deals its monster damage equal to its
 * current health. OnEnable and OnDisable control the listening, while Start finds the monster on
 * the same object; a key arriving before that has no effect.
 */
#include "game/enemies/ObjectMonsterExecuteDeath.h"

#include "game/core/GameController.h"
#include "game/core/ObjectBase.h"

namespace game {

void ObjectMonsterExecuteDeath::Fields(engine::FieldVisitor& v) { v.Field("keyExplosion", keyExplosion); }

// Listening only while enabled, and once: enabling twice never adds a second handler.
void ObjectMonsterExecuteDeath::OnEnable() {
    GameController::triggerEvent.Remove(this, &ObjectMonsterExecuteDeath::OnTrigger);
    GameController::triggerEvent.Add(this, &ObjectMonsterExecuteDeath::OnTrigger);
}

void ObjectMonsterExecuteDeath::OnDisable() {
    GameController::triggerEvent.Remove(this, &ObjectMonsterExecuteDeath::OnTrigger);
}

void ObjectMonsterExecuteDeath::Start() {
    m_objMonster = GetComponent<ObjectBase>();
    m_opened = false;
}

void ObjectMonsterExecuteDeath::OnTrigger(const std::string& key, bool /*state*/) {
    ObjectBase* monster = m_objMonster.Get();
    if (keyExplosion.empty() || !monster || key != keyExplosion || m_opened) return;
    // Set before Hurt, so a trigger raised during the hit can't strike again.
    m_opened = true;
    monster->Hurt(monster->health);
}

}  // namespace game
