#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "../frame/FrameFixture.h"
#include "game/frame/ChallengeConfigObject.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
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
    void TearDown() override { FrameFixture::TearDown(); }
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

// The play is reported before the home screen is sent to the level.
TEST_F(ChallengeTest, PlayingALevelReportsItBeforeTheHomeScreenLeaves) {
    std::vector<std::string> order;
    ChallengeController::trackPlayEvent.AddCallback(
        this, std::function<void(int)>([&](int level) { order.push_back("track " + std::to_string(level)); }));
    ChallengeController::onPlayChallengeEvent.AddCallback(this,
                                                          std::function<void()>([&] { order.push_back("play"); }));
    MainModel::challengeLevel = 3;
    ChallengeController::PlayLevelChallenge();
    EXPECT_EQ(order, (std::vector<std::string>{"track 3", "play"}));
}

// A trial starts with the remote trial time and hands the weapon over; at 0 the chosen weapon
// comes back, the change is announced, and no weapon is left on trial.
TEST_F(ChallengeTest, AWeaponTrialStartsWithTheRemoteTimeAndEndsAtZero) {
    std::vector<std::pair<int, int>> changes;
    std::vector<int> swaps;
    ChallengeController::onChangeWeaponEvent.AddCallback(
        this, std::function<void(int, int)>([&](int from, int to) { changes.emplace_back(from, to); }));
    MainController::swapMainCharacterEvent.AddCallback(
        this, std::function<void(int, int)>([&](int skin, int weapon) {
            EXPECT_EQ(skin, -1);
            swaps.push_back(weapon);
            MainModel::TryWeaponChallenge(weapon);  // what the team's swap ends in
        }));
    MainModel::InitGameInfo();
    MainModel::m_currentWeaponChallenge = 2;
    RemoteConfig::timeTryWeaponChallengeMax = 45;

    ChallengeController::TryWeaponChallenge(9);
    EXPECT_EQ(MainModel::timeTryWeaponChallenge, 45);
    EXPECT_EQ(MainModel::currentWeaponChallenge(), 9);
    ChallengeController::UpdateTryWeaponChallengeTime(1);
    EXPECT_EQ(MainModel::currentWeaponChallenge(), 9) << "a second left";
    EXPECT_EQ(SettingsStore::GetInt("try-weapon-time-challenge", -1), 1);
    ChallengeController::UpdateTryWeaponChallengeTime(0);
    EXPECT_EQ(MainModel::m_tryWeaponChallenge, -1);
    EXPECT_EQ(MainModel::currentWeaponChallenge(), 2);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{2, 9}, {9, 2}}));
    EXPECT_EQ(swaps, (std::vector<int>{9, 2}));
}

// A coin revive raises the price step and pays the level coins through the hub; a video revive
// adds a heart; both count the revive and offer the bonus gacha.
TEST_F(ChallengeTest, PaidAndVideoRevivesAreCounted) {
    std::vector<int> paid;
    int bonus = 0;
    ChallengeController::updateLevelCoinEvent.AddCallback(this,
                                                          std::function<void(int)>([&](int c) { paid.push_back(c); }));
    ChallengeController::onBonusGachaRiviveEvent.AddCallback(this, std::function<void()>([&] { ++bonus; }));
    MainModel::InitGameInfo();
    const int hearts = MainModel::totalHeart;
    ChallengeController::UpdateRiviveCoin(-40);
    EXPECT_EQ(paid, std::vector<int>{-40});
    EXPECT_EQ(MainModel::countRiviveCoin, 2);
    ChallengeController::BonusRiviveChallenge();
    EXPECT_EQ(MainModel::totalHeart, hearts + 1);
    EXPECT_EQ(MainModel::countRiviveChallenge, 2);
    EXPECT_EQ(bonus, 2);
}

}  // namespace

// The exit gate of the challenge arenas (and auto-fire rooms) stands on the floor, and its open
// state adds a floor slab flush with it. A player walking in can catch on the slab's edge (a seam
// between two flush boxes), so the gate's trigger must reach past the slab on both sides: he is
// taken before he gets to the edge. Boss 6 of 6-medium with health 215 left the player stuck
// there, the gate open in front of him.
TEST(ExitGateTest, TheTriggerReachesPastTheOpenGatesFloorSlab) {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    if (!root) GTEST_SKIP() << "GAME_SOURCE_DIR is not set";
    std::ifstream in(std::string(root) + "/content/prefabs/teleport-gate-key.json");
    const nlohmann::json gate = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(gate.is_object());

    auto box = [](const nlohmann::json& object) -> std::optional<std::pair<float, float>> {
        for (const auto& component : object.value("components", nlohmann::json::array())) {
            if (component.value("type", "") != "BoxCollider2D") continue;
            const float x = object.contains("position") ? object["position"][0].get<float>() : 0.0f;
            const float half = component["m_size"][0].get<float>() / 2.0f;
            return std::make_pair(x - half, x + half);
        }
        return std::nullopt;
    };
    const auto trigger = box(gate);
    ASSERT_TRUE(trigger) << "the gate's trigger";
    std::optional<std::pair<float, float>> slab;
    for (const auto& child : gate["children"])
        if (child.value("name", "") == "open") slab = box(child);
    ASSERT_TRUE(slab) << "the open gate's floor slab";
    EXPECT_LT(trigger->first, slab->first) << "a player coming from the left meets the slab's edge first";
    EXPECT_GT(trigger->second, slab->second) << "a player coming from the right meets the slab's edge first";
}
