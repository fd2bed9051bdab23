#pragma once

#include "game/enemies/MonsterGunnerFlyer.h"

namespace game {

/// The gunner flyer whose path passes take m_moveTime seconds each.
class ObjectMonsterFlyFun final : public MonsterGunnerFlyer {
    ENGINE_COMPONENT(ObjectMonsterFlyFun)

    /// Seconds of one pass along the path.
    float m_moveTime = 4.0f;

    void Fields(engine::FieldVisitor& v) override;

protected:
    float PassSeconds() const override { return m_moveTime; }
};

}  // namespace game
