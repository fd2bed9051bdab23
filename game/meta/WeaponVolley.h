#pragma once

#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

struct WeaponInfo;

/// One volley of a weapon shown in a popup: the weapon's rays fanned over its spread, each a
/// copy of a bullet image flying straight from the muzzle and gone at the end of its flight.
class WeaponVolley {
public:
    WeaponVolley() = delete;

    /// UI distance of one world unit.
    static constexpr float UNITS_PER_WORLD_UNIT = 100.0f;

    /// The angle in degrees of bullet `index` of `rays`: from +spread/2 for the first down to
    /// -spread/2 for the last; 0 for a single ray.
    static float BulletAngle(int index, int rays, float spread);
    /// Fires one volley: copies of `bullet` (made beside it) start at the world point `muzzle`
    /// and fly `reach` world units in range / moveSpeed seconds, scaled to bulletSize x
    /// `sizeScale`. No rays, no bullet.
    static void Fire(const WeaponInfo& weapon, const engine::GameObject& bullet, engine::Vector3 muzzle, float reach,
                     float sizeScale);
};

}  // namespace game
