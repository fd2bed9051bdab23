#pragma once

#include "engine/core/Behaviour.h"
#include "game/modes/autofire/MonsterCategory.h"

namespace game {

/// The stats of an auto-fire monster, scaled by the world and the room of the run: its kind's
/// base row of the auto-fire configuration times the world's scale, grown by the per-room
/// percentages. A monster of kind None keeps the numbers set on its template.
class MonsterStatsEvolution final : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterStatsEvolution)

    /// The kind whose base row is scaled (None: the template numbers stay).
    MonsterCategory m_monsterCategory = MonsterCategory::None;
    /// Maximum health, hit points.
    int m_health = 0;
    /// Damage of a touch, hit points.
    int m_bodyDamage = 0;
    /// Damage of one bullet or beam, hit points.
    int m_bulletDamage = 0;

    void Fields(engine::FieldVisitor& v) override;

    /// Overwrites the three stats from the configuration, the world and the room current now.
    void InitStats();

    int health() const { return m_health; }
    int bodyDamage() const { return m_bodyDamage; }
    int bulletDamage() const { return m_bulletDamage; }

    /// scale x base x (percent x room / 100 + 1) in single precision, to the nearest integer,
    /// halves to the even neighbour.
    static int Scaled(float scale, int base, float percent, int room);
};

}  // namespace game
