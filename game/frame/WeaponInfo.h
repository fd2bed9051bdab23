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
    /// The most each stat may be: a volley, a bullet's flight and its hits stay work a frame can
    /// do (the shipped weapons stay far below). GameConfigObject::HoldToLimits applies them.
    static constexpr int MAX_DAMAGE = 100000;
    static constexpr int MAX_TOTAL_AMMO = 1000;
    static constexpr float MAX_FIRE_SPEED = 30.0f;
    static constexpr float MAX_MOVE_SPEED = 200.0f;
    static constexpr float MAX_RANGE = 100.0f;
    static constexpr int MAX_RAYS = 20;
    static constexpr int MAX_PASS_THROUGH = 100;
    static constexpr float MAX_EXPLODE_AOE = 20.0f;
    static constexpr float MAX_ANGLE = 360.0f;
    static constexpr float MAX_SCALE = 10.0f;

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
