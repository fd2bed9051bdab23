/*
 * Hurts the player who enters the hand's trigger by the boss's bossDamage, unless the boss is
 * gone, dead or in its death run.
 */
#include "game/bosses/ObjectBossChallenge4Hand.h"

#include "engine/physics/Collider2D.h"
#include "game/bosses/ObjectBossChallenge4.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectBossChallenge4Hand::Fields(engine::FieldVisitor& v) { v.Field("m_boss", m_boss); }

void ObjectBossChallenge4Hand::OnTriggerEnter2D(engine::Collider2D& other) {
    const ObjectBossChallenge4* boss = m_boss.Get();
    if (!boss || boss->isDead() || boss->deathRun()) return;
    // Needs both the tag and a Player component, so other tagged colliders do nothing.
    if (!other.CompareTag(GameConstant::TAG_PLAYER) || !other.GetComponent<Player>()) return;
    GameController::UpdateHealth(-boss->bossDamage, name(), "");
}

}  // namespace game
