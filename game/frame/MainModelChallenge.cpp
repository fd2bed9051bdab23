// The saved model's challenge progress (the class is in MainModel.h).
#include "engine/core/Mathf.h"
#include "engine/platform/Clock.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/MainModel.h"

namespace game {

using engine::Clock;

// ---- Challenge progress -------------------------------------------------------------------------

std::pair<bool, int> MainModel::GetStatsChallengeLevel(int level) {
    // The flag separates a level completed with 0 from one without an entry: both give 0 as the
    // second value, but only the first gives true.
    const std::optional<int> tier = starChallengeLevels.Find(level);
    return {tier.has_value(), tier.value_or(0)};
}

int MainModel::GetPassedChallengeLevel(int level) { return passedChallengeLevels.Get(level, -1); }

void MainModel::UpdateStarChallengeLevels(int key, int stats) {
    // No comparison with the earlier entry is made here, so the caller decides whether a new
    // result should replace it.
    starChallengeLevels.Set(key, stats);
    SaveAllInfo();
}

void MainModel::UpdateRewardChallengeLevels(int key, int stats) {
    passedChallengeLevels.Set(key, stats);
    SaveAllInfo();
}

void MainModel::ClearChallengeLevels() {
    // Leaves timeChallenge as it is; UpdateTimeResetChallenge restarts the period separately.
    starChallengeLevels = IntMap{};
    passedChallengeLevels = IntMap{};
    SaveAllInfo();
}

void MainModel::UpdateTimeResetChallenge() {
    timeChallenge = Clock::UtcNowTicks();
    SaveAllInfo();
}

// Counted in memory only, with no save.
void MainModel::UpdateCountRiviveChallenge() { countRiviveChallenge += 1; }

void MainModel::UpdateCountRiviveCoin() { countRiviveCoin += 1; }

void MainModel::UnlockLevelChallenge(int value) {
    AppendIfAbsent(unlockChallengeLevels, value);
    SaveAllInfo();
}

int MainModel::GetUnlockLevelChallenge() {
    const ConfigLoader* loader = Configuration();
    if (!loader) return -1;
    // GetMapLevel is one past the stored level, so 8 means level 7 was finished, and 7 is returned
    // if it is an unlock level.
    const int finished = GetMapLevel() - 1;
    return Contains(loader->challenges.GetAllUnlockLevel(), finished) ? finished : -1;
}

void MainModel::UpdateUnlockLevelChallenge(bool unlock) {
    hasUnlockLevelChallenge = unlock;
    SaveAllInfo();
}

void MainModel::EnterModeChallenge() {
    modeChallengeEntered = true;
    SaveAllInfo();
}

int MainModel::GetDamageUpChallenge(int baseDamage) {
    const float up = boosterChallenge.damageUp;
    // Written as a negated test so that NaN also gives 0.
    if (!(up > 0.0f)) return 0;
    // A boost of 25 on a base of 30 gives 7.5, rounded to 8.
    return engine::Mathf::RoundToInt(up / 100.0f * static_cast<float>(baseDamage));
}

}  // namespace game
