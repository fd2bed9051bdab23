/*
 * Switches the flyer between its two follow speeds as the player comes and goes. The m_isInRange
 * flag is true while an entry is awaited, so the stay handler acts once per visit and the exit
 * handler arms it again.
 */
#include "game/enemies/MonsterGunnerRange.h"

#include "engine/physics/Collider2D.h"
#include "game/core/Player.h"
#include "game/enemies/MonsterGunnerFlyer.h"
#include "game/frame/GameConstant.h"

namespace game {

void MonsterGunnerRange::Fields(engine::FieldVisitor& v) { v.Field("m_monster", m_monster); }

void MonsterGunnerRange::Awake() {
    m_isInRange = true;
    m_following = false;
}

void MonsterGunnerRange::OnTriggerStay2D(engine::Collider2D& other) {
    MonsterGunnerFlyer* monster = m_monster.Get();
    if (!monster || !m_isInRange) return;
    Player* player = MonsterFlyer::LivePlayer(other);
    if (!player) return;
    m_isInRange = false;
    monster->m_baseSpeed = monster->m_speedFly;
    // Following goes on after the player leaves the range, so later visits change only the speed.
    if (!m_following) monster->Follow(*player, {});
    m_following = true;
}

void MonsterGunnerRange::OnTriggerExit2D(engine::Collider2D& other) {
    MonsterGunnerFlyer* monster = m_monster.Get();
    if (!monster || m_isInRange || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    m_isInRange = true;
    monster->m_baseSpeed = monster->m_speedFollowPlayer;
}

}  // namespace game
