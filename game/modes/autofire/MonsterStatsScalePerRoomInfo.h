#pragma once

#include "engine/core/FieldVisitor.h"

namespace game {

/// How much the monsters' damage and health grow with each room, in percent.
struct MonsterStatsScalePerRoomInfo {
    float damageIncreasePercent = 0.0f;
    float hpIncreasePercent = 0.0f;

    MonsterStatsScalePerRoomInfo() = default;
    MonsterStatsScalePerRoomInfo(float damageIncrease, float hpIncrease)
        : damageIncreasePercent(damageIncrease), hpIncreasePercent(hpIncrease) {}

    void Fields(engine::FieldVisitor& v) {
        v.Field("damageIncreasePercent", damageIncreasePercent);
        v.Field("hpIncreasePercent", hpIncreasePercent);
    }
};

}  // namespace game
