/*
 * Animates a volley with tweens alone: Fire clones the bullet once per ray, places each clone at
 * the muzzle, and sends it along its own angle until the tween's end destroys it. All positions
 * are in the local space of the bullet's parent.
 */
#include "game/meta/WeaponVolley.h"

#include <cmath>

#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "game/frame/WeaponInfo.h"

namespace game {

float WeaponVolley::BulletAngle(int index, int rays, float spread) {
    // Also keeps a single ray from dividing by zero below.
    if (rays < 2) return 0.0f;
    // With 3 rays and a spread of 30 the step is 15, so indices 0, 1 and 2 give 15, 0 and -15
    // degrees.
    return spread / static_cast<float>(rays - 1) * static_cast<float>(rays - 1 - index) - spread / 2.0f;
}

void WeaponVolley::Fire(const WeaponInfo& weapon, const engine::GameObject& bullet, engine::Vector3 muzzle, float reach,
                        float sizeScale) {
    engine::Transform* parent = bullet.transform().parent();
    if (!parent || weapon.rays <= 0) return;
    const engine::Vector3 from = parent->InverseTransformPoint(muzzle);
    // The time comes from the weapon's range, not from reach, so a shorter reach looks slower
    // rather than ending sooner. A speed of zero or less gives a duration of 0.
    const float flight = weapon.moveSpeed > 0.0f ? weapon.range / weapon.moveSpeed : 0.0f;
    // A reach of 5 becomes 500 local units.
    const float distance = reach * UNITS_PER_WORLD_UNIT;
    for (int k = 0; k < weapon.rays; ++k) {
        const float angle = BulletAngle(k, weapon.rays, weapon.angle);
        engine::GameObject* shot = engine::Instantiate(bullet, parent, false);
        if (!shot) return;
        engine::Transform& t = shot->transform();
        shot->SetActive(true);
        t.SetLocalRotationZ(angle);
        t.SetLocalPosition(from);
        const float size = weapon.bulletSize * sizeScale;
        t.SetLocalScale({size, size, 1.0f});
        const float radians = angle * engine::Mathf::DEG_2_RAD;
        const engine::Vector3 to{from.x + distance * std::cos(radians), from.y + distance * std::sin(radians), from.z};
        // The callback holds a reference and checks it, as the clone may be gone before its flight
        // ends.
        engine::Ref<engine::GameObject> ref(*shot);
        engine::TransformTweens::DOLocalMove(t, to, flight).SetEase(engine::Ease::Linear).OnComplete([ref] {
            if (engine::GameObject* gone = ref.Get()) engine::Destroy(gone);
        });
    }
}

}  // namespace game
