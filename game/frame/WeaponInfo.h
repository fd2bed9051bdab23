#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"

namespace game {

/// A weapon's stats. The player and its bullets read them; remote stats may override them.
struct WeaponInfo {
    /// Stand-ins for a record whose rate, speed or range is not positive.
    static constexpr float DEFAULT_FIRE_SPEED = 1.0f;
    static constexpr float DEFAULT_MOVE_SPEED = 20.0f;
    static constexpr float DEFAULT_RANGE = 10.0f;

    std::string name;
    int id = 0;
    int damage = 0;           ///< per bullet
    int totalAmmo = 0;        ///< magazine size
    float fireSpeed = 0.0f;   ///< volleys per second
    float moveSpeed = 0.0f;   ///< bullet speed, units per second
    float range = 0.0f;       ///< bullet travel, units
    int rays = 0;             ///< bullets per volley
    int passThrough = 0;      ///< live objects a bullet passes before it stops
    float explodeAoe = 0.0f;  ///< radius of the impact's area damage; 0 for none
    float angle = 0.0f;       ///< spread of the rays, degrees
    float effectSize = 0.0f;  ///< scale of the impact effect
    float bulletSize = 0.0f;  ///< scale of the bullet

    void Fields(engine::FieldVisitor& v) {
        v.Field("name", name);
        v.Field("id", id);
        v.Field("damage", damage);
        v.Field("totalAmmo", totalAmmo);
        v.Field("fireSpeed", fireSpeed);
        v.Field("moveSpeed", moveSpeed);
        v.Field("range", range);
        v.Field("rays", rays);
        v.Field("passThrough", passThrough);
        v.Field("explodeAoe", explodeAoe);
        v.Field("angle", angle);
        v.Field("effectSize", effectSize);
        v.Field("bulletSize", bulletSize);
    }
};

}  // namespace game
