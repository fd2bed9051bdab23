/*
 * Tells the player's controller to act as if he had jumped when he enters the wind, and fits the
 * fan's parts to one height.
 */
#include "game/objects/ObjectFan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "game/core/CharacterController2D.h"
#include "game/core/Player.h"

namespace game {

void ObjectFan::Fields(engine::FieldVisitor& v) {
    v.Field("m_collider", m_collider);
    v.Field("m_effector", m_effector);
    v.Field("m_wind", m_wind);
    v.Field("m_height", m_height);
}

void ObjectFan::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Player") return;
    const Player* player = other.GetComponent<Player>();
    if (!player) return;
    if (CharacterController2D* controller = player->controller()) controller->FakeJump();
}

// The zone grows upward from the fan's origin. A height of 6 gives a box 6 tall centred at 3, a
// wind scale of 0.8 and a surface level of 7, one unit above the zone's top. Parts that are not
// set are skipped.
void ObjectFan::UpdateHeight() {
    if (engine::BoxCollider2D* zone = m_collider.Get()) {
        zone->SetSize({zone->size().x, m_height});
        zone->SetOffset({0.0f, m_height / 2.0f});
    }
    if (engine::Transform* wind = m_wind.Get()) {
        const engine::Vector3 scale = wind->localScale();
        wind->SetLocalScale({scale.x, m_height * 0.1f + 0.2f, 1.0f});
    }
    if (engine::BuoyancyEffector2D* effector = m_effector.Get()) effector->SetSurfaceLevel(m_height + 1.0f);
}

}  // namespace game
