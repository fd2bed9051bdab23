#include "../frame/FrameFixture.h"
#include "game/frame/ChallengeConfigObject.h"
#include "game/frame/MainModel.h"
#include "game/modes/challenge/ChallengeController.h"

using namespace game;
using engine::SettingsStore;

namespace {

class ChallengeTest : public game_tests::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        LoadShippedConfig();
    }
    void TearDown() override {
        ChallengeController::onUpdateWaveEvent.Clear();
        ChallengeController::onBonusGachaRiviveEvent.Clear();
        ChallengeController::onDetailGachaEvent.Clear();
        FrameFixture::TearDown();
    }
};

TEST_F(ChallengeTest, WaveUpdateDeliversTheWaveJustLeft) {
    std::vector<std::pair<int, int>> seen;  // (argument, stored wave inside the handler)
    ChallengeController::onUpdateWaveEvent.AddCallback(
        this, std::function<void(int)>([&](int wave) { seen.emplace_back(wave, MainModel::waveChallenge); }));
    MainModel::waveChallenge = 1;
    ChallengeController::UpdateWaveChallenge(2);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(MainModel::waveChallenge, 2);
}

TEST_F(ChallengeTest, CompletionAndClaimsAreStored) {
    ChallengeController::CompleteChallengeLevels(2, ChallengeType::Medium);
    ChallengeController::ClaimRewardChallengeLevels(2, ChallengeType::Easy);
    EXPECT_EQ(SettingsStore::GetString("challenge-data"), "2:1");
    EXPECT_EQ(SettingsStore::GetString("passed-challenge"), "2:0");
    EXPECT_EQ(MainModel::GetStatsChallengeLevel(2), std::make_pair(true, 1));
}

TEST_F(ChallengeTest, RefreshEmptiesProgressButKeepsUnlockedLevels) {
    MainModel::UnlockLevelChallenge(6);
    ChallengeController::CompleteChallengeLevels(0, ChallengeType::Hard);
    ChallengeController::ClaimRewardChallengeLevels(0, ChallengeType::Hard);
    AdvanceClockMs(21'600'000);

    ChallengeController::RefreshChallengeLevels();
    EXPECT_TRUE(MainModel::starChallengeLevels.Empty());
    EXPECT_TRUE(MainModel::passedChallengeLevels.Empty());
    EXPECT_EQ(SettingsStore::GetString("challenge-data", "?"), "");
    EXPECT_EQ(SettingsStore::GetString("time-reset-challenge"), std::to_string(engine::Clock::UtcNowTicks()));
    EXPECT_EQ(MainModel::unlockChallengeLevels, (std::vector<int>{0, 6}));
}

TEST_F(ChallengeTest, ReviveCountsAndOffersTheBonusGacha) {
    int bonus = 0;
    ChallengeController::onBonusGachaRiviveEvent.AddCallback(this, std::function<void()>([&] { ++bonus; }));
    MainModel::InitGameInfo();
    ChallengeController::UpdateRiviveChallenge();
    ChallengeController::UpdateRiviveChallenge();
    EXPECT_EQ(MainModel::countRiviveChallenge, 2);
    EXPECT_EQ(bonus, 2);
}

TEST_F(ChallengeTest, GachaDetailsKeepTheGrantOrder) {
    ChallengeController::BoosterValues received;
    ChallengeController::onDetailGachaEvent.AddCallback(
        this, std::function<void(const ChallengeController::BoosterValues&)>(
                  [&](const ChallengeController::BoosterValues& v) { received = v; }));
    const ChallengeController::BoosterValues granted = {{BoosterType::Heal50, 50.0f}, {BoosterType::DamageUp, 15.0f}};
    ChallengeController::DetailGacha(granted);
    EXPECT_EQ(received, granted);
    ChallengeController::BoosterHeal(true, 20.0f);  // no handler: nothing happens
}

TEST_F(ChallengeTest, ConfigurationLookups) {
    ChallengeConfigObject config;
    ChallengeLevelInfo first;
    first.level = "0";
    first.levelUnlock = 6;
    ChallengeLevelInfo second;
    second.level = "1";
    second.levelUnlock = 10;
    config.challengeLevel = {first, second};
    BonusDifficult easy;
    easy.challengeType = ChallengeType::Easy;
    easy.quantity = 10;
    config.bonusDifficultCompleteWaves = {easy};

    EXPECT_EQ(config.GetAllUnlockLevel(), (std::vector<int>{6, 10}));
    EXPECT_EQ(config.GetLeveLChallenge("1")->levelUnlock, 10);
    EXPECT_FALSE(config.GetLeveLChallenge("2"));
    EXPECT_EQ(config.GetBonusCompleteWave(ChallengeType::Easy), 10);
    EXPECT_EQ(config.GetBonusCompleteWave(ChallengeType::Hard), 0);
    EXPECT_FALSE(config.GetBoosterChallenge(BoosterType::DamageUp));
    EXPECT_STREQ(ChallengeTypeName(ChallengeType::Medium), "Medium");
}

}  // namespace
