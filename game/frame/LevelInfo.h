#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "game/frame/ChallengeType.h"

namespace game {

/// One difficulty variant of a challenge level.
struct LevelInfo {
    std::string name;  ///< template name; its address is "level-challenge-" + name
    int coin = 0;      ///< coins granted when this variant's card reward is claimed
    ChallengeType challengeType = ChallengeType::Easy;

    void Fields(engine::FieldVisitor& v) {
        v.Field("name", name);
        v.Field("coin", coin);
        v.Field("challengeType", challengeType);
    }
};

}  // namespace game
