#pragma once

#include "engine/core/Ref.h"
#include "game/core/ObjectBase.h"

namespace game {

/// The static monster: stands in its force field and hurts the player who enters it, reported
/// under its own name; with m_ballHitTimes 0 or more it bursts at that many touches (the first
/// for 0 or 1). Killed by touches or by shots it gives its coins as a floating text and goes at
/// once.
class ObjectMonsterStatic final : public ObjectBase {
    ENGINE_COMPONENT(ObjectMonsterStatic)

    /// Health the player loses at a touch (points).
    int m_healthReduce = 20;
    /// Touches that burst it; -1: touches never do.
    int m_ballHitTimes = -1;
    /// The death explosion's template.
    engine::Ref<engine::GameObject> m_effectDead;
    bool m_dead = false;
    int m_count = 0;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Dead() override;
    bool IsDead() const { return m_dead; }
    /// A blast sound and a blood splash at the monster.
    void InitEffectBlood();
};

}  // namespace game
