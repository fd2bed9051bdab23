/*
 * Takes health from the player on each entry, using the damage set on the parent's spike bed.
 */
#include "game/objects/ObjectFlaxChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/objects/ObjectFlax.h"

namespace game {

void ObjectFlaxChild::Awake() {
    if (engine::Transform* parent = transform().parent()) m_flax = parent->GetComponent<ObjectFlax>();
}

void ObjectFlaxChild::OnTriggerEnter2D(engine::Collider2D& other) {
    ObjectFlax* flax = m_flax.Get();
    if (!flax || other.gameObject().tag != "Player") return;
    // Negative because UpdateHealth takes a change: a damage of 20 is sent as -20.
    GameController::UpdateHealth(-flax->m_healthReduce, "16-object-flax", gameObject().name);
}

}  // namespace game
