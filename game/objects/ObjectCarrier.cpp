#include "game/objects/ObjectCarrier.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Player.h"

namespace game {

void ObjectCarrier::Carry(engine::Transform& rider, engine::Transform& carrier) {
    if (rider.parent() == &carrier) return;
    rider.SetParent(&carrier, true);
    if (auto* body = rider.gameObject().GetComponent<engine::Rigidbody2D>()) {
        body->SetInterpolation(engine::RigidbodyInterpolation2D::None);
    }
}

void ObjectCarrier::Release(Player& player) {
    engine::Transform& t = player.transform();
    t.SetParent(player.parent.Get(), true);
    t.SetLocalScale({t.localScale().x < 0 ? -1.0f : 1.0f, 1.0f, 1.0f});
    t.SetLocalRotationZ(0.0f);
    if (auto* body = player.GetComponent<engine::Rigidbody2D>()) {
        body->SetInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
    }
}

}  // namespace game
