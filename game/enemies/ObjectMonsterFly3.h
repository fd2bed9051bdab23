#pragma once

#include "engine/core/Ref.h"
#include "game/enemies/MonsterPathShooter.h"

namespace game {

class ObjectDummy;

/// A path flyer that stops every few seconds to fire the fire bullet; at death it can release
/// the substitute of a dummy (a flyer that leaves a key).
class ObjectMonsterFly3 final : public MonsterPathShooter {
    ENGINE_COMPONENT(ObjectMonsterFly3)

    static constexpr const char* DAMAGE_SOURCE = "23-object-monster-fly";

    /// Released at death when set.
    engine::Ref<ObjectDummy> m_objectDummy;

    void Fields(engine::FieldVisitor& v) override;

protected:
    const char* DamageSource() const override { return DAMAGE_SOURCE; }
    void Shoot() override;
    void OnDeathDrops() override;
};

}  // namespace game
