#pragma once

#include "engine/core/FieldVisitor.h"
#include "game/frame/ChallengeType.h"

namespace game {

/// Coins per cleared wave on the challenge result screen, by difficulty.
struct BonusDifficult {
    ChallengeType challengeType = ChallengeType::Easy;
    int quantity = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("challengeType", challengeType);
        v.Field("quantity", quantity);
    }
};

}  // namespace game
