#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game/modes/autofire/StatsType.h"

namespace game {

/// The percent bonus a hero stat gains in each room.
struct StatsLevel {
    StatsType type = StatsType::Health;
    std::string sprite;
    std::vector<float> percentBonusEveryLevel;
    std::string detail;

    void Fields(engine::FieldVisitor& v) {
        v.Field("type", type);
        v.Field("sprite", sprite);
        v.Field("percentBonusEveryLevel", percentBonusEveryLevel);
        v.Field("detail", detail);
    }
};

}  // namespace game
