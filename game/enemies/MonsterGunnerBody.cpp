/*
 * Takes health from a live player who touches the body, reading the damage from the referenced
 * flyer at that moment; a dead or absent flyer costs nothing.
 */
#include "game/enemies/MonsterGunnerBody.h"

#include "game/core/GameController.h"
#include "game/enemies/MonsterGunnerFlyer.h"

namespace game {

void MonsterGunnerBody::Fields(engine::FieldVisitor& v) { v.Field("m_monster", m_monster); }

void MonsterGunnerBody::OnTriggerEnter2D(engine::Collider2D& other) {
    MonsterGunnerFlyer* monster = m_monster.Get();
    if (!monster || monster->IsDead() || !MonsterFlyer::LivePlayer(other)) return;
    GameController::UpdateHealth(-monster->HealthReduce(), name(), "");
}

}  // namespace game
