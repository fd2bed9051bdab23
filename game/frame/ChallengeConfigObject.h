#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/frame/BonusDifficult.h"
#include "game/frame/BoosterInfo.h"
#include "game/frame/ChallengeLevelInfo.h"

namespace game {

/// The challenge configuration: the levels in list order, the booster kinds and the per-wave
/// bonus coins.
struct ChallengeConfigObject {
    std::vector<ChallengeLevelInfo> challengeLevel;
    std::vector<BoosterInfo> boosters;
    std::vector<BonusDifficult> bonusDifficultCompleteWaves;

    /// The first level whose `level` text equals `level`, or none.
    std::optional<ChallengeLevelInfo> GetLeveLChallenge(std::string_view level) const;
    /// The first booster of that kind, or none.
    std::optional<BoosterInfo> GetBoosterChallenge(BoosterType booster) const;
    /// Every level's `levelUnlock`, in configuration order.
    std::vector<int> GetAllUnlockLevel() const;
    /// The per-wave bonus of the first entry of that difficulty, or 0.
    int GetBonusCompleteWave(ChallengeType variant) const;

    void Fields(engine::FieldVisitor& v) {
        v.Field("challengeLevel", challengeLevel);
        v.Field("boosters", boosters);
        v.Field("bonusDifficultCompleteWaves", bonusDifficultCompleteWaves);
    }
};

}  // namespace game
