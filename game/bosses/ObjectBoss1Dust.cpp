/*
 * Switches a cloud's collider off HURT_SECONDS after each enabling and passes its trigger contacts
 * to the trail on its parent.
 */
#include "game/bosses/ObjectBoss1Dust.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "game/bosses/ObjectBoss1Trail.h"

namespace game {

void ObjectBoss1Dust::Fields(engine::FieldVisitor& v) { v.Field("_collider", _collider); }

void ObjectBoss1Dust::OnEnable() { StartCoroutine(IDisarm()); }

void ObjectBoss1Dust::OnDisable() {
    StopAllCoroutines();
    // Rearms the cloud for its next showing, since IDisarm may have left the collider off.
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(true);
}

engine::Routine ObjectBoss1Dust::IDisarm() {
    co_await engine::WaitSeconds(HURT_SECONDS);
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(false);
}

void ObjectBoss1Dust::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Transform* parent = transform().parent();
    // Without a parent or a trail on it, the contact is ignored.
    ObjectBoss1Trail* trail = parent ? parent->GetComponent<ObjectBoss1Trail>() : nullptr;
    if (trail) trail->OnCollision(other.gameObject());
}

}  // namespace game
