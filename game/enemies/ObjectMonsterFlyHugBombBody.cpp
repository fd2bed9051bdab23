/*
 * Reports the body's touches to the flyer and applies the damage when BeginTouch says the touch is
 * new. The exit must be reported too, or the flyer would go on treating the player as touching.
 */
#include "game/enemies/ObjectMonsterFlyHugBombBody.h"

#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/enemies/ObjectMonsterFlyHugBomb.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectMonsterFlyHugBombBody::Fields(engine::FieldVisitor& v) { v.Field("m_monster", m_monster); }

void ObjectMonsterFlyHugBombBody::OnTriggerEnter2D(engine::Collider2D& other) {
    ObjectMonsterFlyHugBomb* monster = m_monster.Get();
    // BeginTouch stands last because it sets the body's flag even when it returns false.
    if (!monster || !MonsterFlyer::LivePlayer(other) || !monster->BeginTouch(true)) return;
    GameController::UpdateHealth(-monster->HealthReduce(), name(), "");
}

void ObjectMonsterFlyHugBombBody::OnTriggerExit2D(engine::Collider2D& other) {
    ObjectMonsterFlyHugBomb* monster = m_monster.Get();
    if (monster && other.CompareTag(GameConstant::TAG_PLAYER)) monster->EndTouch(true);
}

}  // namespace game
