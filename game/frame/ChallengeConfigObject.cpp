/*
 * Looks up challenge settings by linear search over the configured lists, where the first match
 * wins and a duplicate further down is ignored.
 */
#include "game/frame/ChallengeConfigObject.h"

namespace game {

// Compares text exactly, so "01" doesn't find "1"; the result is a copy, and changing it leaves
// the configuration as it was.
std::optional<ChallengeLevelInfo> ChallengeConfigObject::GetLeveLChallenge(std::string_view level) const {
    for (const ChallengeLevelInfo& info : challengeLevel) {
        if (info.level == level) return info;
    }
    return std::nullopt;
}

std::optional<BoosterInfo> ChallengeConfigObject::GetBoosterChallenge(BoosterType booster) const {
    for (const BoosterInfo& info : boosters) {
        if (info.booster == booster) return info;
    }
    return std::nullopt;
}

std::vector<int> ChallengeConfigObject::GetAllUnlockLevel() const {
    std::vector<int> levels;
    levels.reserve(challengeLevel.size());
    // Entry i belongs to challengeLevel[i]; duplicates are kept.
    for (const ChallengeLevelInfo& info : challengeLevel) levels.push_back(info.levelUnlock);
    return levels;
}

int ChallengeConfigObject::GetBonusCompleteWave(ChallengeType variant) const {
    for (const BonusDifficult& bonus : bonusDifficultCompleteWaves) {
        if (bonus.challengeType == variant) return bonus.quantity;
    }
    return 0;
}

}  // namespace game
