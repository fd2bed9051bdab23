#pragma once

#include <string>
#include <vector>

#include "game/modes/autofire/AutoFireWorldData.h"
#include "game/modes/autofire/BoosterData.h"
#include "game/modes/autofire/MonsterBaseStats.h"
#include "game/modes/autofire/MonsterStatsScalePerRoomInfo.h"
#include "game/modes/autofire/StatsLevel.h"
#include "game/modes/autofire/SupplyData.h"
#include "game/modes/autofire/WorldStatsScale.h"

namespace game {

/// The auto-fire configuration: worlds and their rooms, the boosters the reels roll, the
/// supply choices, the hero stat bonuses and the monster stats. Lookups by kind fall back to
/// the first row; with no row at all they give an empty record, with a warning.
struct AutoFireConfig {
    std::vector<AutoFireWorldData> worlds;
    std::vector<BoosterData> boosters;
    std::vector<SupplyData> supplies;
    std::vector<StatsLevel> statsLevels;
    std::vector<MonsterBaseStats> monsterBaseStats;
    std::vector<WorldStatsScale> worldStatsScales;
    MonsterStatsScalePerRoomInfo statsScalePerRoom;

    /// The room template name at AutoFireModel's current world and room, or "" when either
    /// index is out of range.
    std::string GetLevelPath() const;
    /// The first booster row of that kind, else row 0.
    BoosterData GetBoosterData(BoosterType boosterType) const;
    /// The first supply row of that kind, else row 0.
    SupplyData GetSupplyData(BoosterType type) const;
    /// The first monster row of that kind, else row 0.
    MonsterBaseStats GetMonsterWorldBaseStats(MonsterCategory monsterCategory) const;
    /// The monster stat multiplier of a world, 1 when none is configured.
    float GetWorldScaleInfo(int world) const;

    void Fields(engine::FieldVisitor& v) {
        v.Field("worlds", worlds);
        v.Field("boosters", boosters);
        v.Field("supplies", supplies);
        v.Field("statsLevels", statsLevels);
        v.Field("monsterBaseStats", monsterBaseStats);
        v.Field("worldStatsScales", worldStatsScales);
        v.Field("statsScalePerRoom", statsScalePerRoom);
    }
};

}  // namespace game
