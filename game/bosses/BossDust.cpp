/*
 * Limits how long a cloud's trigger stays on after each enable and forwards touches to the trail
 * on its parent, which decides about damage.
 */
#include "game/bosses/BossDust.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "game/bosses/BossDustTrail.h"

namespace game {

void BossDust::Fields(engine::FieldVisitor& v) { v.Field("_collider", _collider); }

void BossDust::OnEnable() { StartCoroutine(IDisarm()); }

void BossDust::OnDisable() {
    StopAllCoroutines();
    // The trigger is restored here because OnEnable does not switch it on; without this, a cloud
    // disarmed once would rise harmless the next time.
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(true);
}

engine::Routine BossDust::IDisarm() {
    co_await engine::WaitSeconds(HURT_SECONDS);
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(false);
}

void BossDust::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Transform* parent = transform().parent();
    BossDustTrail* trail = parent ? parent->GetComponent<BossDustTrail>() : nullptr;
    if (trail) trail->OnCollision(other.gameObject());
}

}  // namespace game
