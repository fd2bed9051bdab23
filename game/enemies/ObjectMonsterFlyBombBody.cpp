/*
 * Turns the first contact with a live character into one ActiveSuicideBombing call on the linked
 * bomber. Enter and stay both lead to See, so a contact that was turned down at entry can still
 * count while it lasts.
 */
#include "game/enemies/ObjectMonsterFlyBombBody.h"

#include "game/enemies/ObjectMonsterFlyBomb.h"

namespace game {

void ObjectMonsterFlyBombBody::Fields(engine::FieldVisitor& v) { v.Field("m_monster", m_monster); }

void ObjectMonsterFlyBombBody::Start() { m_isVision = false; }

void ObjectMonsterFlyBombBody::OnTriggerEnter2D(engine::Collider2D& other) { See(other); }

void ObjectMonsterFlyBombBody::OnTriggerStay2D(engine::Collider2D& other) { See(other); }

void ObjectMonsterFlyBombBody::See(const engine::Collider2D& other) {
    ObjectMonsterFlyBomb* monster = m_monster.Get();
    if (m_isVision || !monster || !MonsterFlyer::TouchesLiveCharacter(other)) return;
    m_isVision = true;
    monster->ActiveSuicideBombing();
}

}  // namespace game
