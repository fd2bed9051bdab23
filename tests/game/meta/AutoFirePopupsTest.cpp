#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/JsonRecord.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/platform/File.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameConfigObject.h"
#include "game/frame/GameConstant.h"
#include "game/frame/LevelResult.h"
#include "game/frame/RemoteConfig.h"
#include "game/meta/AutoFireItemUI.h"
#include "game/meta/PopupResultAutoFire.h"
#include "game/meta/PopupSelectAutoFire.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/services/GameServices.h"
#include "tests/game/home/HomeFixture.h"

using namespace game;
using game_tests::Shown;

namespace {

/// The home screen with the auto-fire world select or result popup, the shipped auto-fire
/// configuration (first world: 4 rooms, open above map level 8, 5 pieces of weapon 6), the
/// analytics catalogue hooked to the hubs as the executable does.
class AutoFirePopupsTest : public game_tests::HomeFixture {
protected:
    static constexpr const char* SELECT = "canvas/popups/popup-select-auto-fire/";
    static constexpr const char* RESULT = "canvas/popups/popup-result-auto-fire/";
    static constexpr int64_t NOON_UTC_MS = 1'767'182'400'000;  // 2025-12-31 12:00:00 UTC

    void SetUp() override {
        HomeFixture::SetUp();
        SetClock(NOON_UTC_MS, 0);
        AutoFireConfig config;
        std::string text;
        ASSERT_TRUE(engine::File::ReadAll(
            std::string(std::getenv("GAME_SOURCE_DIR")) + "/content/config/auto-fire.json", text));
        ASSERT_TRUE(engine::JsonRecord::FromText(text, config, "auto-fire.json"));
        AutoFireModel::InitConfig(config);
        AutoFireModel::RefreshNewDay();
        GameServices::ConnectFrame();
        MainModel::SaveMapLevel(19);  // map level 20: the first two worlds are open
        MainModel::GetMapLevel();
        MainModel::totalCoin = 1000;
        AutoFireController::OnPlayMode.AddCallback(static_cast<engine::Object*>(nullptr),
                                                   std::function<void()>([this] { ++runs; }));
    }
    void TearDown() override {
        AutoFireController::OnPlayMode.Clear();
        RemoteConfig::costCoinAutoFire = -1;
        HomeFixture::TearDown();
        AutoFireModel::ResetState();
    }

    void OpenSelect() {
        MainController::OpenPopup(PopupType::SelectLevelAutoFire);
        m_harness->Step(0.5);
    }
    static std::string Card(int world) {
        return std::string(SELECT) + "panel/content/world-" + std::to_string(world) + "/";
    }
    static AutoFireItemUI* CardOf(int world) {
        engine::GameObject* card = Object(Card(world));
        return card ? card->GetComponent<AutoFireItemUI>() : nullptr;
    }
    static std::string SpriteOf(const std::string& path) {
        engine::GameObject* object = Object(path);
        auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
        return image ? image->sprite() : "<no image at " + path + ">";
    }
    static engine::PressResult PlayCard(int world) { return Press(Card(world) + "button-play"); }
    /// Moves the clock on to `seconds` before the next UTC midnight.
    static void ToSecondsBeforeMidnight(int seconds) {
        constexpr int64_t DAY_MS = 24LL * 3600 * 1000;
        const int64_t now = engine::Clock::UtcNowUnixMs();
        int64_t target = now - now % DAY_MS + DAY_MS - seconds * 1000LL;
        if (target <= now) target += DAY_MS;
        AdvanceClockMs(target - now);
    }
    /// The last replay record: "world times type".
    std::string ReplayRecord() {
        Sent();
        std::string record = "<none>";
        for (const auto& event : firebase->events) {
            if (event.name != "IMPRESSION_REPLAY_AUTOFIRE") continue;
            record.clear();
            for (const auto& parameter : event.parameters) {
                if (!record.empty()) record += " ";
                record += std::visit(
                    [](const auto& value) {
                        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                            return value;
                        else
                            return std::to_string(value);
                    },
                    parameter.value);
            }
        }
        return record;
    }

    /// Back home from a run of world 0: its result (none when it was left through the menu).
    void Returning(std::optional<bool> won, int levelCoin) {
        AutoFireModel::StartMode(0);
        MainModel::modePlaying = ModeType::AutoFire;
        MainModel::levelCoin = levelCoin;
        if (won) {
            LevelResult result;
            result.isComplete = *won;
            MainModel::levelResult = result;
        } else {
            MainModel::levelResult.reset();
        }
        OpenHome();
        m_harness->Step(2.0);
    }
    PopupResultAutoFire* result() const {
        engine::GameObject* object = popups->PopupOf(PopupType::ResultAutoFire);
        return object ? object->GetComponent<PopupResultAutoFire>() : nullptr;
    }
    static int Pieces(int weapon) { return MainModel::GetCollectionPieceSkin(weapon); }

    int runs = 0;
};

// Each card's texts and pictures by the map level, the day's plays and the replay price; a
// world whose unlock level equals the map level is still locked.
TEST_F(AutoFirePopupsTest, TheWorldCardsShowLockPlayAndReplayByMapLevelPlaysAndPrice) {
    struct Case {
        const char* what;
        int mapLevel;  // as shown: the stored level + 1
        int plays;
        int price;
        std::string waves, button, picture, material;
    };
    const Case cases[] = {
        {"locked at its unlock level", 8, 0, -1, "<sprite name=\"lock\"> Lv 8 to unlock", "Locked", "button-green",
         "grayscale"},
        {"open above it", 9, 0, -1, "4 waves", "Play", "button-green", ""},
        {"replay for coins", 9, 1, 150, "4 waves", "<sprite name=\"coin\"> 150", "button-purple", ""},
        {"replay by video", 9, 2, 0, "4 waves", "<sprite name=\"ad\"> Replay", "button-purple", ""},
        {"free replay", 9, 1, -1, "4 waves", "Replay", "button-purple", ""},
    };
    OpenHomeAndWait();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainModel::SaveMapLevel(c.mapLevel - 1);
        MainModel::GetMapLevel();
        AutoFireModel::RefreshNewDay();
        for (int i = 0; i < c.plays; ++i) AutoFireModel::AddTimesPlayedToday(0);
        RemoteConfig::costCoinAutoFire = c.price;
        OpenSelect();
        ASSERT_NE(CardOf(0), nullptr);
        EXPECT_EQ(TextOf(Card(0) + "text-name"), "Jungle Outpost");
        EXPECT_EQ(TextOf(Card(0) + "text-waves"), c.waves);
        EXPECT_EQ(TextOf(Card(0) + "button-play/label"), c.button);
        EXPECT_EQ(SpriteOf(Card(0) + "button-play"), c.picture);
        EXPECT_EQ(Object(Card(0) + "button-play")->GetComponent<engine::Image>()->material(), c.material);
        EXPECT_EQ(Object(Card(0) + "bg")->GetComponent<engine::Image>()->material(), c.material);
        MainController::ClosePopup(PopupType::SelectLevelAutoFire);
        m_harness->Step(0.5);
    }
}

// A locked card starts nothing; the day's first run is free; a replay pays by the remote price
// (coins, or the watch-ad popup when short; or free) and reports its kind with the plays
// before it.
TEST_F(AutoFirePopupsTest, PlayStartsTheFirstRunFreeAndPricesAReplay) {
    OpenHomeAndWait();
    OpenSelect();
    ASSERT_EQ(PlayCard(2), engine::PressResult::Clicked);
    EXPECT_EQ(runs, 0) << "world 3 opens above map level 20";

    struct Case {
        const char* what;
        int playsBefore;
        int price;
        int coins;
        int runs;
        int coinsAfter;
        std::string record;
        bool watchAds;
    };
    const Case cases[] = {
        {"first run of the day", 0, 50, 1000, 1, 1000, "<none>", false},
        {"replay for coins", 1, 50, 1000, 1, 950, "0 1 coin", false},
        {"second replay for coins", 2, 50, 1000, 1, 950, "0 2 coin", false},
        {"replay short of coins", 1, 50, 40, 0, 40, "<none>", true},
        {"free replay by default", 1, -1, 40, 1, 40, "0 1 free", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenHomeAndWait();  // a home screen that is not leaving yet
        firebase->events.clear();
        runs = 0;
        AutoFireModel::RefreshNewDay();
        for (int i = 0; i < c.playsBefore; ++i) AutoFireModel::AddTimesPlayedToday(0);
        RemoteConfig::costCoinAutoFire = c.price;
        MainModel::totalCoin = c.coins;
        OpenSelect();
        ASSERT_EQ(PlayCard(0), engine::PressResult::Clicked);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(AutoFireModel::GetTimesPlayedToday(0), c.playsBefore + c.runs);
        EXPECT_EQ(MainModel::totalCoin, c.coinsAfter);
        EXPECT_EQ(ReplayRecord(), c.record);
        EXPECT_EQ(Shown(popups->PopupOf(PopupType::WatchAds)), c.watchAds);
        if (c.runs > 0) {
            EXPECT_EQ(MainModel::modePlaying, ModeType::AutoFire);
        }
    }
}

// A replay by video starts once the video is watched, and not at all without it.
TEST_F(AutoFirePopupsTest, AReplayByVideoStartsOnlyAfterTheVideo) {
    ReadyAds();
    OpenHomeAndWait();
    RemoteConfig::costCoinAutoFire = 0;
    AutoFireModel::AddTimesPlayedToday(0);
    OpenSelect();
    CardOf(0)->PlayOnclick();
    EXPECT_EQ(runs, 0);
    mediation->Displayed(UNIT);
    mediation->Hidden(UNIT);
    m_harness->Frames(game::AdsManager::RESUME_WAIT_FRAMES + 2);
    EXPECT_EQ(runs, 0) << "closed without the reward";
    mediation->LoadSucceeds(UNIT);
    CardOf(0)->PlayOnclick();
    WatchVideo();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(AutoFireModel::GetTimesPlayedToday(0), 2);
    EXPECT_EQ(ReplayRecord(), "0 1 ads");
    EXPECT_EQ(SentWith("WATCH_AD_REPLAY_AUTOFIRE").size(), 1u);
}

// A replay asked while the home screen is already leaving for a level (another start came
// first) spends nothing and counts no play, whether it is paid with coins or by a video that
// closes afterwards.
TEST_F(AutoFirePopupsTest, AReplayAskedWhileHomeIsLeavingSpendsNothing) {
    ReadyAds();
    OpenHomeAndWait();
    AutoFireModel::AddTimesPlayedToday(0);
    OpenSelect();
    RemoteConfig::costCoinAutoFire = 0;
    CardOf(0)->PlayOnclick();  // the video is on screen
    RemoteConfig::costCoinAutoFire = 50;
    home->PlayOnclick();  // the home screen leaves for a normal level
    ASSERT_TRUE(home->stopped());
    CardOf(0)->PlayOnclick();
    EXPECT_EQ(MainModel::totalCoin, 1000);
    WatchVideo();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(AutoFireModel::GetTimesPlayedToday(0), 1);
    EXPECT_EQ(MainModel::modePlaying, ModeType::Normal);
}

// The first showing after a UTC midnight resets the plays, so every card reads "Play"; the
// countdown reaching zero while the popup shows resets the day and rebuilds the cards.
TEST_F(AutoFirePopupsTest, TheDailyResetClearsThePlaysOnShowingAndWhenTheCountdownEnds) {
    AutoFireModel::AddTimesPlayedToday(0);
    ToSecondsBeforeMidnight(0);
    OpenHomeAndWait();
    OpenSelect();
    EXPECT_EQ(TextOf(Card(0) + "button-play/label"), "Play");
    EXPECT_EQ(AutoFireModel::GetTimesPlayedToday(0), 0);
    MainController::ClosePopup(PopupType::SelectLevelAutoFire);
    m_harness->Step(0.5);

    ToSecondsBeforeMidnight(3);  // the clock runs on with the game from here
    AutoFireModel::AddTimesPlayedToday(1);
    MainController::OpenPopup(PopupType::SelectLevelAutoFire);
    m_harness->Frames(1);
    EXPECT_EQ(TextOf(std::string(SELECT) + "panel/text-reset"), "RESET IN 00:00:02");
    EXPECT_EQ(TextOf(Card(1) + "button-play/label"), "Replay");
    const engine::GameObject* before = Object(Card(1));
    m_harness->Step(1.5);
    EXPECT_EQ(AutoFireModel::GetTimesPlayedToday(1), 1) << "still counting";
    m_harness->Step(1.0);
    EXPECT_EQ(AutoFireModel::GetTimesPlayedToday(1), 0);
    EXPECT_NE(Object(Card(1)), before) << "the cards are made again";
    EXPECT_EQ(TextOf(Card(1) + "button-play/label"), "Play");
    // The count goes on past midnight into the new day's.
    m_harness->Step(1.0);
    EXPECT_EQ(TextOf(std::string(SELECT) + "panel/text-reset"), "RESET IN 23:59:59");
    EXPECT_FALSE(PopupSelectAutoFire::IsNewDay());
}

// The info button shows the world's reward; its close hides it.
TEST_F(AutoFirePopupsTest, TheInfoButtonPreviewsTheWorldsReward) {
    OpenHomeAndWait();
    OpenSelect();
    EXPECT_FALSE(Active(std::string(SELECT) + "panel/reward-info"));
    ASSERT_EQ(Press(Card(1) + "button-info"), engine::PressResult::Clicked);
    EXPECT_TRUE(Active(std::string(SELECT) + "panel/reward-info"));
    EXPECT_EQ(TextOf(std::string(SELECT) + "panel/reward-info/text"), "6");
    EXPECT_EQ(SpriteOf(std::string(SELECT) + "panel/reward-info/icon"),
              ConfigLoader::Games()->GetWeaponAvatar(AutoFireModel::GetWorldData(1).reward.pieceWeaponId));
    ASSERT_EQ(Press(std::string(SELECT) + "panel/reward-info/button-close"), engine::PressResult::Clicked);
    EXPECT_FALSE(Active(std::string(SELECT) + "panel/reward-info"));
}

// What a run pays when the player is back: a won world five times its coins and its pieces, a
// lost one its coins only, each doubled after a video; a run left through the quit warning has
// no result and shows the world select, paying nothing.
TEST_F(AutoFirePopupsTest, TheResultPaysTheRunsCoinsAndAFinishedWorldsPieces) {
    struct Case {
        const char* what;
        std::optional<bool> won;
        int levelCoin;
        int ratio;
        bool resultShown;
        int coinsPaid, piecesPaid;
    };
    const Case cases[] = {
        {"a won world", true, 12, 1, true, 60, 5},
        {"a won world, doubled", true, 12, 2, true, 120, 10},
        {"a lost run", false, 7, 1, true, 35, 0},
        {"a lost run with no coins", false, 0, 1, false, 0, 0},
        {"a run left through the menu", std::nullopt, 9, 1, false, 0, 0},
    };
    ReadyAds();
    const int weapon = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainModel::totalCoin = 1000;
        const int piecesBefore = Pieces(weapon);
        Returning(c.won, c.levelCoin);
        ASSERT_EQ(Shown(popups->PopupOf(PopupType::ResultAutoFire)), c.resultShown);
        if (c.resultShown) {
            EXPECT_EQ(Active(std::string(RESULT) + "panel/win"), *c.won);
            EXPECT_EQ(Active(std::string(RESULT) + "panel/lose"), !*c.won);
            EXPECT_EQ(Active(std::string(RESULT) + "panel/pieces"), *c.won);
            EXPECT_EQ(TextOf(std::string(RESULT) + "panel/reward/text"), std::to_string(c.levelCoin * 5));
            EXPECT_FALSE(Active(std::string(RESULT) + "panel/button-reward")) << "before the reveal";
            m_harness->Step(PopupResultAutoFire::REVEAL_DELAY + PopupResultAutoFire::REVEAL_TIME);
            ASSERT_TRUE(Active(std::string(RESULT) + "panel/button-reward"));
            ASSERT_EQ(Press(std::string(RESULT) + (c.ratio == 1 ? "panel/button-reward" : "panel/button-ads")),
                      engine::PressResult::Clicked);
            if (c.ratio != 1) WatchVideo();
            m_harness->Step(1.0);
            EXPECT_FALSE(Shown(popups->PopupOf(PopupType::ResultAutoFire)));
            EXPECT_EQ(MainModel::levelResult, std::nullopt) << "the result is shown once";
        }
        EXPECT_TRUE(Shown(popups->PopupOf(PopupType::SelectLevelAutoFire)));
        EXPECT_EQ(MainModel::totalCoin, 1000 + c.coinsPaid);
        EXPECT_EQ(Pieces(weapon) - piecesBefore, c.piecesPaid);
    }
}

// A claim pays once: a second press, a video closing after the plain claim, or a claim asked
// again by something the grant sets off pays nothing more.
TEST_F(AutoFirePopupsTest, AClaimPaysOnce) {
    ReadyAds();
    Returning(true, 10);
    PopupResultAutoFire* popup = result();
    ASSERT_NE(popup, nullptr);
    int grants = 0;
    MainController::bonusCoinEvent.AddCallback(
        static_cast<engine::Object*>(nullptr),
        std::function<void(int, MainController::Position)>([&grants, popup](int, MainController::Position) {
            ++grants;
            popup->GetRewardOnclick(1);
        }));
    popup->GetRewardOnclick(2);  // the video is on screen
    popup->GetRewardOnclick(1);
    popup->GetRewardOnclick(1);
    WatchVideo();
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(MainModel::totalCoin, 1050);
    EXPECT_EQ(SentWith("WATCH_AD_CLAIMX2_AUTOFIRE").size(), 0u);
}

}  // namespace
