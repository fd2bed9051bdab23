#include "game/core/PlayerBulletExplosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/core/ObjectBase.h"

namespace game {

void PlayerBulletExplosion::Fields(engine::FieldVisitor& v) {
    v.Field("m_damage", m_damage);
    v.Field("m_aoe", m_aoe);
}

void PlayerBulletExplosion::Init(float aoe, int damage) {
    m_aoe = aoe;
    m_damage = damage;
    if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetRadius(aoe);
}

void PlayerBulletExplosion::OnTriggerEnter2D(engine::Collider2D& other) {
    if (engine::Mathf::Approximately(m_aoe, 0.0f)) return;
    if (ObjectBase* target = other.GetComponentInParent<ObjectBase>()) target->Hurt(m_damage);
}

}  // namespace game
