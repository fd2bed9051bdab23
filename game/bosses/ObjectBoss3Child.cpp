/*
 * Turns a player's trigger contact into a loss of health, through one static check that the boss's
 * parts and floor hands share.
 */
#include "game/bosses/ObjectBoss3Child.h"

#include "engine/physics/Collider2D.h"
#include "game/bosses/ObjectBoss3.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectBoss3Child::Fields(engine::FieldVisitor& v) { v.Field("m_boss", m_boss); }

void ObjectBoss3Child::OnTriggerEnter2D(engine::Collider2D& other) { HurtPlayer(m_boss.Get(), other, name()); }

void ObjectBoss3Child::HurtPlayer(const ObjectBoss3* boss, engine::Collider2D& other, const std::string& source) {
    // dead() is also true for a stopped boss, so its parts do no damage until the fight restarts.
    if (!boss || boss->dead()) return;
    if (!other.CompareTag(GameConstant::TAG_PLAYER) || !other.GetComponent<Player>()) return;
    GameController::UpdateHealth(-boss->bossDamage, source, "");
}

}  // namespace game
