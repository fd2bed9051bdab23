/*
 * Computes a monster's health, touch damage and bullet damage from the configuration for the world
 * and room being played, and leaves them in fields for other components to read.
 */
#include "game/modes/play/MonsterStatsEvolution.h"

#include <cmath>

#include "game/modes/autofire/AutoFireModel.h"

namespace game {

void MonsterStatsEvolution::Fields(engine::FieldVisitor& v) {
    v.Field("m_monsterCategory", m_monsterCategory);
    v.Field("m_health", m_health);
    v.Field("m_bodyDamage", m_bodyDamage);
    v.Field("m_bulletDamage", m_bulletDamage);
}

void MonsterStatsEvolution::InitStats() {
    if (m_monsterCategory == MonsterCategory::None) return;
    const AutoFireConfig& config = AutoFireModel::config;
    // The base row is read again on every call, so a repeated call replaces the stats instead of
    // compounding them.
    const MonsterBaseStats base = config.GetMonsterWorldBaseStats(m_monsterCategory);
    const float scale = config.GetWorldScaleInfo(AutoFireModel::currentWorldIndex);
    const int room = AutoFireModel::currentLevelIndex;
    const float damagePercent = config.statsScalePerRoom.damageIncreasePercent;
    const float healthPercent = config.statsScalePerRoom.hpIncreasePercent;
    m_bodyDamage = Scaled(scale, base.bodyDamage, damagePercent, room);
    m_bulletDamage = Scaled(scale, base.bulletDamage, damagePercent, room);
    m_health = Scaled(scale, base.health, healthPercent, room);
}

int MonsterStatsEvolution::Scaled(float scale, int base, float percent, int room) {
    // The room index counts from 0, so the first room adds no growth. Scale 1.5, base 20, 10
    // percent and room index 2 give 1.5 x 20 x 1.2 = 36.
    const float value = scale * static_cast<float>(base) * (percent * static_cast<float>(room) / 100.0f + 1.0f);
    // The default rounding mode takes halves to the even neighbour: 22.5 gives 22, 23.5 gives 24.
    return static_cast<int>(std::nearbyint(static_cast<double>(value)));
}

}  // namespace game
