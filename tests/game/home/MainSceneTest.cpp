#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "HomeFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/GameUtils.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/TimeScaleArbiter.h"
#include "game/modes/autofire/AutoFireModel.h"

using game::LevelResult;
using game::MainController;
using game::MainModel;
using game::MainScene;

namespace {

class MainSceneTest : public game_tests::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // The result panel alone: no skin news opens over it once its result is taken.
        MainModel::storeConfig.coin_skins.clear();
        MainModel::storeConfig.rescue_skins.clear();
    }
    engine::RectTransform& Iris() const { return *home->m_mask.Get(); }
    float IrisSize() const { return Iris().sizeDelta().x; }
    bool IrisShown() const { return Iris().gameObject().activeSelf(); }
    bool Blocked() const { return home->m_blockInput->activeSelf(); }

    /// A result as the gameplay hub leaves it after a run, with the totals it credited.
    static void Returning(bool won, int mapLevel, int coin, int oldCoin = 1000) {
        LevelResult result;
        result.isComplete = won;
        result.mapLevel = mapLevel;
        result.realMapLevel = mapLevel;
        result.oldCoin = oldCoin;
        result.coin = coin;
        MainModel::levelResult = result;
        MainModel::totalCoin = oldCoin + (won ? coin * 5 : 0);
        MainModel::SaveMapLevel((won ? mapLevel : mapLevel) - 1);
    }
    /// Records the counts of MainController::UpdateFakeCoin / UpdateFakeHeart.
    void RecordFakes() {
        MainController::updateCoinFakeEvent.AddCallback(
            static_cast<engine::Object*>(nullptr), std::function<void(int)>([this](int v) { fakeCoins.push_back(v); }));
        MainController::updateHeartFakeEvent.AddCallback(
            static_cast<engine::Object*>(nullptr),
            std::function<void(int)>([this](int v) { fakeHearts.push_back(v); }));
    }
    std::vector<int> fakeCoins;
    std::vector<int> fakeHearts;
};

// The first arrival of a run: the iris opens from shut to 519, holds, then opens wide, in real
// time, with input blocked until it has; nothing else follows.
TEST_F(MainSceneTest, TheFirstArrivalOpensTheIrisAndShowsPlayWithTheTotals) {
    MainModel::totalCoin = 12345;
    OpenHome();
    EXPECT_EQ(TextOf(std::string(MAIN) + "board-level/text-level"), "Tutorial");
    EXPECT_EQ(TextOf(std::string(MAIN) + "coin-counter/text-coin"), game::GameUtils::CoinToString(12345));
    EXPECT_EQ(TextOf(std::string(MAIN) + "heart-counter/text-heart"), std::to_string(MainModel::totalHeart));
    EXPECT_TRUE(Active(std::string(MAIN) + "button-play"));
    EXPECT_FALSE(Active(std::string(MAIN) + "panel-complete"));
    EXPECT_FALSE(Active(std::string(MAIN) + "panel-fail"));
    EXPECT_TRUE(MainModel::fromHome);

    m_harness->Frames(1);
    EXPECT_FALSE(Active("transition/iris/fade")) << "the black cover goes once the iris is up";
    EXPECT_TRUE(IrisShown());
    EXPECT_TRUE(Blocked());
    engine::Time::timeScale = 0.0f;  // the opening runs in real time
    m_harness->Step(0.5);
    EXPECT_NEAR(IrisSize(), MainScene::IRIS_SMALL, 20.0f);
    m_harness->Step(0.25);
    EXPECT_NEAR(IrisSize(), MainScene::IRIS_SMALL, 1.0f) << "held";
    m_harness->Step(0.25);
    EXPECT_FALSE(home->readyToCheckInternet());
    m_harness->Step(0.9);
    engine::Time::timeScale = 1.0f;
    EXPECT_FALSE(IrisShown());
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(home->readyToCheckInternet());
    EXPECT_EQ(SentWith("MASK_"), std::vector<std::string>{"MASK_OPEN"});
    EXPECT_TRUE(Active(std::string(MAIN) + "button-play"));
}

// Play twice: one closing iris (3000 to 519, hold, to 0), the second tap only clicks.
TEST_F(MainSceneTest, PlayingClosesTheIrisOnceAndLoadsTheLevelScene) {
    OpenHomeAndWait();
    MainModel::modePlaying = game::ModeType::Challenge;
    ASSERT_EQ(Press(std::string(MAIN) + "button-play"), engine::PressResult::Clicked);
    EXPECT_TRUE(home->stopped());
    EXPECT_EQ(MainModel::modePlaying, game::ModeType::Normal);
    EXPECT_TRUE(IrisShown());
    EXPECT_NEAR(IrisSize(), MainScene::IRIS_OPEN, 1.0f);
    m_harness->Step(0.1);
    home->PlayOnclick();
    MainModel::modePlaying = game::ModeType::Moto;  // a second accepted start would reset it
    home->PlayOnclick();
    EXPECT_EQ(MainModel::modePlaying, game::ModeType::Moto);
    MainModel::modePlaying = game::ModeType::Normal;
    m_harness->Step(0.75);
    EXPECT_NEAR(IrisSize(), MainScene::IRIS_SMALL, 20.0f);
    m_harness->Step(1.0);
    EXPECT_NEAR(IrisSize(), 0.0f, 1.0f);
    EXPECT_EQ(SentWith("MASK_"), (std::vector<std::string>{"MASK_OPEN", "MASK_CLOSE"}));
    EXPECT_TRUE(m_log.Contains(engine::LogType::Error, "no asset manager")) << "the load was asked for";
}

// The world map's start closes the iris around the tapped point, to 400 first.
TEST_F(MainSceneTest, AMapStartClosesTheIrisAroundThePoint) {
    OpenHomeAndWait();
    MainController::SceneOutFromHome({200.0f, -100.0f});
    EXPECT_EQ(Iris().anchoredPosition().x, 200.0f);
    EXPECT_EQ(Iris().anchoredPosition().y, -100.0f);
    m_harness->Step(1.0);
    EXPECT_NEAR(IrisSize(), MainScene::IRIS_SMALL_POINT, 20.0f);
}

// A challenge run started by its select popup leaves through the iris too; Play is then refused.
TEST_F(MainSceneTest, AChallengeStartLeavesInTheChallengeMode) {
    OpenHomeAndWait();
    game::ChallengeController::onPlayChallengeEvent.Invoke();
    EXPECT_EQ(MainModel::modePlaying, game::ModeType::Challenge);
    EXPECT_TRUE(IrisShown());
    home->PlayOnclick();
    EXPECT_EQ(MainModel::modePlaying, game::ModeType::Challenge);
    m_harness->Step(2.0);
    EXPECT_NEAR(IrisSize(), 0.0f, 1.0f);
}

// An auto-fire run started by its select popup leaves in the auto-fire mode, the mode entered.
TEST_F(MainSceneTest, AnAutoFireStartLeavesInTheAutoFireModeAndMarksItEntered) {
    game::RemoteConfig::homeFeatureUnlockRemoteConfig.autoFire.levelUnlock = -1;
    OpenHomeAndWait();
    ASSERT_TRUE(Active(std::string(MAIN) + "button-auto-fire/noti"));
    home->OnPlayAutoFireMode();
    EXPECT_EQ(MainModel::modePlaying, game::ModeType::AutoFire);
    EXPECT_TRUE(game::AutoFireModel::entered);
    EXPECT_FALSE(Active(std::string(MAIN) + "button-auto-fire/noti"));
    EXPECT_TRUE(IrisShown());
}

// The feature table decides which buttons show and which mode buttons are greyed and locked.
TEST_F(MainSceneTest, TheFeatureTableShowsTheButtonsAndLocksTheModes) {
    auto& features = game::RemoteConfig::homeFeatureUnlockRemoteConfig;
    features.shop.levelUnlock = -1;
    features.weapon.levelUnlock = 3;
    features.chest.levelUnlock = -1;
    features.challenge.levelUnlock = -1;
    features.autoFire.levelUnlock = 7;
    OpenHomeAndWait();
    EXPECT_TRUE(Active(std::string(MAIN) + "button-shop"));
    EXPECT_FALSE(Active(std::string(MAIN) + "button-weapon"));
    EXPECT_TRUE(Active(std::string(MAIN) + "button-chest"));
    EXPECT_FALSE(Active(std::string(MAIN) + "button-decor")) << "decoration is off by default";
    auto material = [](const std::string& button) {
        return Object(std::string(MAIN) + button + "/icon")->GetComponent<engine::Image>()->material();
    };
    EXPECT_EQ(material("button-challenge"), "");
    EXPECT_EQ(material("button-auto-fire"), "grayscale");
    EXPECT_FALSE(Active(std::string(MAIN) + "button-challenge/icon-lock"));
    EXPECT_TRUE(Active(std::string(MAIN) + "button-auto-fire/icon-lock"));
    EXPECT_TRUE(Active(std::string(MAIN) + "button-challenge/hand")) << "never entered";
    EXPECT_FALSE(Active(std::string(MAIN) + "button-auto-fire/noti")) << "locked";

    ASSERT_EQ(Press(std::string(MAIN) + "button-auto-fire"), engine::PressResult::Clicked);
    EXPECT_TRUE(Active(MAIN)) << "a locked mode opens nothing";
    ASSERT_EQ(Press(std::string(MAIN) + "button-challenge"), engine::PressResult::Clicked);
    EXPECT_TRUE(Active(std::string(POPUPS) + "popup-select-challenge"));
    EXPECT_FALSE(Active(std::string(MAIN) + "button-challenge/hand"));
}

// A level scene that never reports itself loaded does not leave the player behind a shut iris.
TEST_F(MainSceneTest, ALevelSceneThatDoesNotLoadLetsThePlayerStayHome) {
    OpenHomeAndWait();
    home->PlayOnclick();
    m_harness->Step(2.0);
    EXPECT_TRUE(Blocked());
    m_harness->Step(MainScene::SCENE_LOAD_TIMEOUT_SECONDS);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(IrisShown());
    EXPECT_FALSE(home->stopped());
    EXPECT_TRUE(m_log.Contains(engine::LogType::Error, "did not load"));
    home->PlayOnclick();
    EXPECT_TRUE(home->stopped()) << "the player can try again";
}

// The labels and panels of a result.
TEST_F(MainSceneTest, AResultShowsItsLabelAndPanelAndTheCounterStartsFromTheOldTotal) {
    struct Case {
        bool won;
        int mapLevel;
        const char* label;
    };
    const Case cases[] = {{true, 1, "Tutorial"}, {true, 6, "Level 5"}, {false, 0, "Tutorial"}, {false, 3, "Level 3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + (c.won ? " won" : " lost"));
        Returning(c.won, c.mapLevel, 10, 700);
        OpenHome();
        EXPECT_EQ(TextOf(std::string(MAIN) + "board-level/text-level"), c.label);
        EXPECT_EQ(Active(std::string(MAIN) + "panel-complete"), c.won);
        EXPECT_EQ(Active(std::string(MAIN) + "panel-fail"), !c.won);
        EXPECT_FALSE(Active(std::string(MAIN) + "button-play"));
        EXPECT_EQ(home->currentCoins(), 700);
    }
}

// Winning a level with 37 coins: a reward of 185, 20 coins rain in and fly to the counter,
// which ends at the new total; the video double and, once due, no-thanks are offered.
TEST_F(MainSceneTest, AWinRainsTheLevelCoinsIntoThePanelAndCountsThemUp) {
    MainModel::SaveMapLevel(0);
    Returning(true, 3, 37);
    OpenHomeAndWait();
    const std::string complete = std::string(MAIN) + "panel-complete/";
    EXPECT_EQ(TextOf(complete + "level-reward/text-level-value"), "185");
    EXPECT_TRUE(Active(complete + "button-x2-reward-ads"));
    EXPECT_FALSE(Active(complete + "button-x2-reward"));
    EXPECT_TRUE(Active(complete + "effect-win"));
    engine::Transform& holder = home->m_coinCompleteHolder->transform();
    int most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        m_harness->Frames(1);
        int coins = 0;
        for (int i = 0; i < holder.childCount(); ++i) coins += holder.GetChild(i)->gameObject().activeSelf();
        most = std::max(most, coins);
    }
    EXPECT_EQ(most, 20) << "at most 20 coins rain";
    EXPECT_TRUE(Active(complete + "text-nothanks"));
    EXPECT_LT(home->currentCoins(), 1050) << "the counter starts from the old total";
    m_harness->Step(1.5);
    EXPECT_GT(home->currentCoins(), 1000);
    EXPECT_LT(home->currentCoins(), 1185);
    m_harness->Step(3.0);
    EXPECT_EQ(home->currentCoins(), 1185);
    EXPECT_EQ(TextOf(std::string(MAIN) + "coin-counter/text-coin"), game::GameUtils::CoinToString(1185));
    EXPECT_EQ(holder.childCount(), 1) << "the landed coins are gone, the template stays";
}

// The free double at its level pays once whatever the taps, and brings Play back.
TEST_F(MainSceneTest, TheFreeDoublePaysOnceAndPlayComesBack) {
    RecordFakes();
    Returning(true, game::RemoteConfig::levelShowX2Reward + 1, 20);
    OpenHomeAndWait();
    const std::string complete = std::string(MAIN) + "panel-complete/";
    EXPECT_TRUE(Active(complete + "button-x2-reward"));
    EXPECT_FALSE(Active(complete + "button-x2-reward-ads"));
    const int before = MainModel::totalCoin;
    ASSERT_EQ(Press(complete + "button-x2-reward"), engine::PressResult::Clicked);
    home->X2FreeLevelRewardOnclick();
    home->X2LevelRewardOnclick();
    EXPECT_EQ(MainModel::totalCoin, before + 100);
    EXPECT_EQ(TextOf(complete + "level-reward/text-level-value"), "200") << "the panel reads the doubled reward";
    EXPECT_TRUE(Active(std::string(MAIN) + "button-play"));
    EXPECT_FALSE(Active(complete + "button-x2-reward"));
    EXPECT_FALSE(Active(complete + "text-nothanks"));
    EXPECT_TRUE(Active("canvas/bonus/bonus-coin"));
    EXPECT_EQ(TextOf("canvas/bonus/bonus-coin/text-coin-value"), "+100");
    m_harness->Step(4.0);
    EXPECT_EQ(fakeCoins.size(), 10u) << "100 coins fly as 10 icons";
    EXPECT_EQ(fakeCoins.back(), before + 100);
    EXPECT_FALSE(Active("canvas/bonus/bonus-coin"));
    EXPECT_EQ(SentWith("IMPRESSION_BTN_"), std::vector<std::string>{"IMPRESSION_BTN_X2_LEVEL_REWARD_FREE"});
}

// The free double at the tutorial never reveals no-thanks.
TEST_F(MainSceneTest, TheTutorialsFreeDoubleHasNoNoThanks) {
    game::RemoteConfig::levelShowX2Reward = 0;
    Returning(true, 1, 5);
    OpenHomeAndWait();
    m_harness->Step(1.0);
    EXPECT_TRUE(Active(std::string(MAIN) + "panel-complete/button-x2-reward"));
    EXPECT_FALSE(Active(std::string(MAIN) + "panel-complete/text-nothanks"));
}

// The double for a video pays once, when the video rewards; no-thanks takes the offers away.
TEST_F(MainSceneTest, TheVideoDoublePaysOnceAndNoThanksTakesTheOffersAway) {
    ReadyAds();
    Returning(true, 3, 20);
    OpenHomeAndWait();
    const std::string complete = std::string(MAIN) + "panel-complete/";
    const int before = MainModel::totalCoin;
    ASSERT_EQ(Press(complete + "button-x2-reward-ads"), engine::PressResult::Clicked);
    ASSERT_EQ(mediation->shows.size(), 1u);
    EXPECT_EQ(mediation->shows.back().second, "X2_LEVEL_REWARD");
    EXPECT_EQ(MainModel::totalCoin, before) << "nothing before the reward";
    EXPECT_EQ(TextOf(complete + "level-reward/text-level-value"), "100");
    WatchVideo();
    EXPECT_EQ(MainModel::totalCoin, before + 100);
    EXPECT_EQ(TextOf(complete + "level-reward/text-level-value"), "200");
    home->X2LevelRewardOnclick();
    EXPECT_EQ(mediation->shows.size(), 1u) << "no second video once paid";
    EXPECT_EQ(MainModel::totalCoin, before + 100);
    EXPECT_TRUE(Active(std::string(MAIN) + "button-play"));
    EXPECT_NE(std::find(Sent().begin(), Sent().end(), "WATCH_AD_X2_LEVEL_REWARD"), Sent().end());

    // Another win, declined.
    Returning(true, 4, 20);
    OpenHomeAndWait();
    ASSERT_TRUE(Active(complete + "text-nothanks"));
    ASSERT_EQ(Press(complete + "text-nothanks"), engine::PressResult::Clicked);
    EXPECT_FALSE(Active(complete + "button-x2-reward-ads"));
    EXPECT_FALSE(Active(complete + "text-nothanks"));
    EXPECT_TRUE(Active(std::string(MAIN) + "button-play"));
}

// No-thanks before a boss level shows the boss's board.
TEST_F(MainSceneTest, NoThanksBeforeABossLevelShowsTheBoss) {
    Returning(true, 2, 4);  // the next level, map level 2, is "boss-1"
    OpenHomeAndWait();
    EXPECT_TRUE(Active(std::string(MAIN) + "panel-complete/text-nothanks/board-avatar-boss"));
}

// Skipping a failed level for a video: the level counts as passed and the next one starts.
TEST_F(MainSceneTest, SkippingAFailedLevelPassesItAndLeavesOnce) {
    ReadyAds();
    Returning(false, 3, 0);
    OpenHomeAndWait();
    ASSERT_EQ(Press(std::string(MAIN) + "panel-fail/button-skip"), engine::PressResult::Clicked);
    EXPECT_EQ(mediation->shows.back().second, "FAIL_SKIP_LEVEL");
    EXPECT_FALSE(home->stopped());
    WatchVideo();
    EXPECT_EQ(MainModel::GetMapLevel(), 4) << "map level 3 counts as passed";
    EXPECT_TRUE(home->stopped());
    EXPECT_TRUE(IrisShown());
    home->SkipLevelOnclick();
    EXPECT_EQ(mediation->shows.size(), 1u);
    EXPECT_EQ(MainModel::GetMapLevel(), 4);
}

// The icons of a coin grant and the running totals they land with.
TEST_F(MainSceneTest, CoinGrantsFlyAsAtMostTenIconsWithRunningTotals) {
    struct Case {
        int coin;
        std::vector<int> landed;  // above the total before the grant
    };
    const Case cases[] = {{3, {3}}, {12, {4, 8, 12}}, {7, {4, 7}}, {0, {}}};
    RecordFakes();
    OpenHomeAndWait();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coin);
        fakeCoins.clear();
        const int last = MainModel::totalCoin;
        MainController::BonusCoin(c.coin);
        m_harness->Step(3.5);
        std::vector<int> relative;
        for (int v : fakeCoins) relative.push_back(v - last);
        EXPECT_EQ(relative, c.landed);
        EXPECT_EQ(home->currentCoins(), last + c.coin);
        EXPECT_FALSE(Active("canvas/bonus/bonus-coin"));
    }
    EXPECT_EQ(MainScene::BonusIconCount(500), 10);
    EXPECT_EQ(MainScene::CoinRunValue(0, 50.0f, 10, 500), 500);
    EXPECT_EQ(MainScene::CoinRunValue(100, 3.5f, 1, 7), 104) << "3.5 rounds to the even 4";
    EXPECT_EQ(MainScene::CoinRunValue(100, 2.5f, 1, 5), 102) << "2.5 rounds to the even 2";
}

// Three hearts granted onto two: the counter reads 3, 4, 5 as they land.
TEST_F(MainSceneTest, HeartGrantsCountUpOneByOne) {
    RecordFakes();
    MainModel::totalHeart = 2;
    OpenHomeAndWait();
    std::vector<std::string> shown;
    MainController::BonusHeart(3);
    for (int i = 0; i < 240; ++i) {
        m_harness->Frames(1);
        const std::string text = TextOf(std::string(MAIN) + "heart-counter/text-heart");
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "3", "4", "5"}));
    EXPECT_EQ(fakeHearts, (std::vector<int>{3, 4, 5}));
}

// Offline above the no-internet level, once the iris has opened: frozen behind the panel until
// the network is back (unless the game is paused).
TEST_F(MainSceneTest, BeingOfflineAboveTheLevelFreezesTheHomeScreen) {
    MainModel::SaveMapLevel(game::RemoteConfig::levelShowNoInternet);  // one above the level
    OpenHome();
    engine::Application::internetReachability = engine::NetworkReachability::NotReachable;
    m_harness->Step(0.5);
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "not during the opening";
    m_harness->Step(1.6);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(Active("canvas/no-internet"));
    game::TimeScaleArbiter::SetPause(game::TimeScaleArbiter::Pause::Menu, true);
    engine::Application::internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    m_harness->Frames(1);
    EXPECT_FALSE(Active("canvas/no-internet"));
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "paused stays paused";
    game::TimeScaleArbiter::SetPause(game::TimeScaleArbiter::Pause::Menu, false);
    m_harness->Frames(1);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(MainSceneTest, BeingOfflineAtTheLevelChangesNothing) {
    MainModel::SaveMapLevel(game::RemoteConfig::levelShowNoInternet - 1);
    OpenHomeAndWait();
    engine::Application::internetReachability = engine::NetworkReachability::NotReachable;
    m_harness->Frames(2);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(Active("canvas/no-internet"));
}

// Opening a popup hides the main panel; the manager's last close shows it again.
TEST_F(MainSceneTest, PopupsHideTheMainPanelUntilTheLastCloses) {
    OpenHomeAndWait();
    ASSERT_EQ(Press(std::string(MAIN) + "button-world-map"), engine::PressResult::Clicked);
    EXPECT_FALSE(Active(MAIN));
    EXPECT_TRUE(Active(std::string(POPUPS) + "popup-world-map"));
    MainController::ClosePopup(game::PopupType::WorldMap);
    EXPECT_TRUE(Active(MAIN));
    EXPECT_EQ(SentWith("IMPRESSION_"),
              (std::vector<std::string>{"IMPRESSION_BTN_WORLD_MAP", "IMPRESSION_POPUP_WORLDMAP"}));
}

}  // namespace
