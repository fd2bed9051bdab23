/*
 * Hurts the player who enters this trigger by the boss's bossDamage, while the boss exists and
 * fights.
 */
#include "game/bosses/ObjectBossChallenge3Bullet.h"

#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectBossChallenge3Bullet::Fields(engine::FieldVisitor& v) { v.Field("m_boss", m_boss); }

void ObjectBossChallenge3Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    const ObjectBossChallenge3* boss = m_boss.Get();
    // dead() also covers a stopped boss, whose state is Dead although isDead() may still be false.
    if (!boss || boss->dead() || boss->isDead()) return;
    if (!other.CompareTag(GameConstant::TAG_PLAYER) || !other.GetComponent<Player>()) return;
    GameController::UpdateHealth(-boss->bossDamage, name(), "");
}

}  // namespace game
