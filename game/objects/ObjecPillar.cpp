/*
 * Sends a negative health change, -20 by default, whenever a collider tagged Player enters the
 * zone; staying inside costs nothing more.
 */
#include "game/objects/ObjecPillar.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"

namespace game {

void ObjecPillar::Fields(engine::FieldVisitor& v) { v.Field("m_healthReduce", m_healthReduce); }

void ObjecPillar::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Player") return;
    GameController::UpdateHealth(-m_healthReduce, "32-object-pillar", gameObject().name);
}

}  // namespace game
