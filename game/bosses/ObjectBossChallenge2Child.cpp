/*
 * Hurts the player who enters this part's trigger by the boss's bossDamage, provided the boss
 * still exists and is not dead.
 */
#include "game/bosses/ObjectBossChallenge2Child.h"

#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectBossChallenge2Child::Fields(engine::FieldVisitor& v) { v.Field("m_boss", m_boss); }

void ObjectBossChallenge2Child::OnTriggerEnter2D(engine::Collider2D& other) {
    const ObjectBossChallenge2* boss = m_boss.Get();
    if (!boss || boss->isDead()) return;
    if (!other.CompareTag(GameConstant::TAG_PLAYER) || !other.GetComponent<Player>()) return;
    // The change is signed: a bossDamage of 2 is passed as -2.
    GameController::UpdateHealth(-boss->bossDamage, name(), "");
}

}  // namespace game
