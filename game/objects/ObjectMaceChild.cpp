/*
 * Takes health from the player each time a collider tagged "Player" enters the zone. The amount is
 * read from the linked mace on entry; without that link nothing happens.
 */
#include "game/objects/ObjectMaceChild.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/objects/ObjectMace.h"

namespace game {

void ObjectMaceChild::Fields(engine::FieldVisitor& v) { v.Field("m_parent", m_parent); }

void ObjectMaceChild::OnTriggerEnter2D(engine::Collider2D& other) {
    const ObjectMace* mace = m_parent.Get();
    if (!mace || other.gameObject().tag != "Player") return;
    GameController::UpdateHealth(-mace->m_healthReduce, gameObject().name, "");
}

}  // namespace game
