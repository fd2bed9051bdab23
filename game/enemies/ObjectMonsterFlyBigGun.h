#pragma once

#include "game/enemies/MonsterGunnerFlyer.h"

namespace game {

/// The gunner flyer that flies its path at m_moveSpeed units per second and hides its body part
/// at death.
class ObjectMonsterFlyBigGun final : public MonsterGunnerFlyer {
    ENGINE_COMPONENT(ObjectMonsterFlyBigGun)

    /// Speed along the path (units/s; a pass takes its length over this).
    float m_moveSpeed = 4.0f;

    void Fields(engine::FieldVisitor& v) override;

    /// The path's length (x and y only).
    float m_distance() const { return PathLength(m_path); }
    /// Seconds of one pass (0 for a path without length or a speed of 0).
    float m_moveTime() const;

protected:
    float PassSeconds() const override { return m_moveTime(); }
    bool HidesBodyAtDeath() const override { return true; }
};

}  // namespace game
