/*
 * Takes the linked saw's damage from the player when a collider enters the zone; without a saw
 * nothing happens.
 */
#include "game/objects/ObjectSawChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/objects/ObjectSaw.h"

namespace game {

void ObjectSawChild::Fields(engine::FieldVisitor& v) { v.Field("m_object", m_object); }

void ObjectSawChild::OnTriggerEnter2D(engine::Collider2D& other) {
    ObjectSaw* saw = m_object.Get();
    if (!saw) return;
    // The tag may sit on the collider's direct parent instead, so a collider on an untagged child
    // object counts too.
    const engine::Transform* parent = other.transform().parent();
    const bool player = other.gameObject().tag == "Player" || (parent && parent->gameObject().tag == "Player");
    if (!player) return;
    GameController::UpdateHealth(-saw->m_healthReduce, gameObject().name, "");
}

}  // namespace game
