#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/LevelResult.h"
#include "game/modes/play/ItemLevelChallenge.h"
#include "game/modes/play/PopupResultChallenge.h"
#include "game/modes/play/PopupSelectChallenge.h"
#include "game/services/GameServices.h"
#include "tests/game/home/HomeFixture.h"

using namespace game;
using engine::SettingsStore;

namespace {

/// The home screen with the challenge level list or result popup; the analytics catalogue is
/// hooked to the hubs as the executable does.
class ChallengePopupsTest : public game_tests::HomeFixture {
protected:
    static constexpr const char* LIST = "canvas/popups/popup-select-challenge/";
    static constexpr const char* RESULT = "canvas/popups/popup-result-challenge/";

    void SetUp() override {
        HomeFixture::SetUp();
        GameServices::ConnectFrame();
        MainController::bonusCoinEvent.AddCallback(
            static_cast<engine::Object*>(nullptr),
            std::function<void(int, MainController::Position)>(
                [this](int coin, MainController::Position) { bonuses.push_back(coin); }));
    }
    void TearDown() override {
        ChallengeController::trackPlayEvent.Clear();
        HomeFixture::TearDown();
    }

    void OpenList() {
        MainController::OpenPopup(PopupType::SelectLevelChallenge);
        m_harness->Step(0.5);
    }
    void CloseList() {
        MainController::ClosePopup(PopupType::SelectLevelChallenge);
        m_harness->Step(0.5);
    }
    static std::string Card(int level) {
        return std::string(LIST) + "panel/content/level-" + std::to_string(level) + "/";
    }
    static ItemLevelChallenge* CardOf(int level) {
        engine::GameObject* card = Object(Card(level));
        return card ? card->GetComponent<ItemLevelChallenge>() : nullptr;
    }
    /// Which of a card's reward boxes can be pressed, Easy first.
    static std::vector<bool> Claimable(int level) {
        std::vector<bool> open;
        if (ItemLevelChallenge* card = CardOf(level)) {
            for (const auto& box : card->boxes()) open.push_back(box && box->interactable());
        }
        return open;
    }
    static std::vector<std::string> Stars(int level) {
        std::vector<std::string> sprites;
        engine::GameObject* row = Object(Card(level) + "stars");
        if (!row) return sprites;
        for (int i = 0; i < row->transform().childCount(); ++i) {
            engine::GameObject& star = row->transform().GetChild(i)->gameObject();
            if (star.activeSelf()) sprites.push_back(star.GetComponent<engine::Image>()->sprite());
        }
        return sprites;
    }
    /// The game restarted: every stored value read back into a fresh model.
    void Restart() {
        CloseList();
        MainModel::ResetState();
        MainModel::LoadUserInfo();
    }

    std::vector<int> bonuses;
};

TEST_F(ChallengePopupsTest, ANeverPlayedLevelWaitsForItsEasyRun) {
    MainModel::UnlockLevelChallenge(6);
    OpenHomeAndWait();
    OpenList();
    EXPECT_EQ(TextOf(Card(0) + "progress/text-passed"), "Passed 0/3");
    EXPECT_EQ(TextOf(Card(0) + "text-challenge"), "Easy");
    EXPECT_EQ(Stars(0), (std::vector<std::string>{"icon-star", "star-empty", "star-empty"}));
    EXPECT_EQ(Claimable(0), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(Object(Card(0) + "button-play")->GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(Active(std::string(LIST) + "panel/content/level-4")) << "one card per configured level";

    // Play sends the level to the analytics and the home screen to the level.
    ASSERT_EQ(Press(Card(0) + "button-play"), engine::PressResult::Clicked);
    EXPECT_EQ(MainModel::modePlaying, ModeType::Challenge);
    const std::vector<std::string> sent = Sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "CHALLENGE_PLAY"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "CHALLENGE_PLAY_LV0"), sent.end());
}

// Easy and Medium won, nothing claimed: both boxes can be claimed, and claiming Medium pays
// Easy's box with it, once. The claims hold across restarts, and later a won Hard pays Hard alone.
TEST_F(ChallengePopupsTest, EveryRewardBoxPaysOnceAndTheClaimsLastAcrossRestarts) {
    MainModel::UnlockLevelChallenge(6);
    ChallengeController::CompleteChallengeLevels(0, ChallengeType::Medium);
    OpenHomeAndWait();
    OpenList();
    EXPECT_EQ(TextOf(Card(0) + "progress/text-passed"), "Passed 2/3");
    EXPECT_EQ(TextOf(Card(0) + "text-challenge"), "Hard");
    EXPECT_EQ(Stars(0), (std::vector<std::string>{"icon-star", "icon-star", "icon-star"}));
    EXPECT_EQ(Claimable(0), (std::vector<bool>{true, true, false}));
    auto* fill = Object(Card(0) + "progress/slider/fill")->GetComponent<engine::Image>();
    EXPECT_NEAR(fill->fillAmount(), 1.0f / 3.0f, 1e-4f) << "the fill grows from one third";
    m_harness->Step(1.1);
    EXPECT_NEAR(fill->fillAmount(), 2.0f / 3.0f, 1e-4f);

    CardOf(0)->PassedLevelOnclick(ChallengeType::Medium);
    EXPECT_EQ(bonuses, std::vector<int>{300 + 600});
    EXPECT_EQ(SettingsStore::GetString("passed-challenge"), "0:1") << "the stored form is kept";
    m_harness->Frames(1);
    EXPECT_EQ(Claimable(0), (std::vector<bool>{false, false, false})) << "the boxes are drawn again";
    CardOf(0)->PassedLevelOnclick(ChallengeType::Easy);
    EXPECT_EQ(bonuses.size(), 1u) << "Easy was paid with Medium";

    Restart();
    OpenList();
    EXPECT_EQ(Claimable(0), (std::vector<bool>{false, false, false}));
    ChallengeController::CompleteChallengeLevels(0, ChallengeType::Hard);
    CloseList();
    OpenList();
    EXPECT_EQ(Claimable(0), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(Object(Card(0) + "button-play")->GetComponent<engine::Button>()->interactable())
        << "Hard won: nothing left to play until the reset";
    CardOf(0)->PassedLevelOnclick(ChallengeType::Hard);
    EXPECT_EQ(bonuses, (std::vector<int>{900, 1000}));
}

// The list opened after the period resets at once and counts a full period again; a reset time
// ahead of the clock (set back) starts the period now instead of reading more than 6 hours.
TEST_F(ChallengePopupsTest, TheResetCountdownStaysWithinItsPeriod) {
    MainModel::UnlockLevelChallenge(6);
    ChallengeController::CompleteChallengeLevels(0, ChallengeType::Easy);
    MainModel::timeChallenge = engine::Clock::UtcNowTicks() - 6 * engine::Clock::TICKS_PER_HOUR;
    OpenHomeAndWait();
    OpenList();
    EXPECT_TRUE(MainModel::starChallengeLevels.Empty()) << "the progress was reset";
    EXPECT_EQ(TextOf(Card(0) + "progress/text-passed"), "Passed 0/3");
    m_harness->Step(1.0);
    EXPECT_EQ(TextOf(std::string(LIST) + "panel/text-reset"), "RESET IN 05:59:59");
    CloseList();

    ChallengeController::CompleteChallengeLevels(0, ChallengeType::Easy);
    const int64_t ahead = engine::Clock::UtcNowTicks() + 10 * engine::Clock::TICKS_PER_HOUR;
    MainModel::timeChallenge = ahead;
    OpenList();
    EXPECT_EQ(TextOf(std::string(LIST) + "panel/text-reset"), "RESET IN 06:00:00");
    EXPECT_LE(MainModel::timeChallenge, engine::Clock::UtcNowTicks()) << "the period starts now";
    EXPECT_GT(MainModel::timeChallenge, engine::Clock::UtcNowTicks() - engine::Clock::TICKS_PER_SECOND);
    EXPECT_EQ(SettingsStore::GetString("time-reset-challenge"), std::to_string(MainModel::timeChallenge));
    EXPECT_EQ(MainModel::GetStatsChallengeLevel(0), std::make_pair(true, 0)) << "progress is kept";
}

// A level the map has reached unlocks a second after the list opens and stays unlocked; one the
// map has not reached keeps its lock and unlock level.
TEST_F(ChallengePopupsTest, ALockedLevelOpensOnceTheMapHasReachedIt) {
    MainModel::UnlockLevelChallenge(6);
    MainModel::SaveMapLevel(10);
    MainModel::GetMapLevel();
    OpenHomeAndWait();
    OpenList();
    EXPECT_TRUE(CardOf(1)->locked());
    EXPECT_TRUE(Active(Card(1) + "lock"));
    EXPECT_EQ(TextOf(Card(2) + "text-unlock"), "Level 15 unlock");
    m_harness->Step(1.6);
    EXPECT_FALSE(CardOf(1)->locked());
    EXPECT_FALSE(Active(Card(1) + "lock"));
    EXPECT_TRUE(Active(Card(1) + "button-play"));
    EXPECT_NE(SettingsStore::GetString("unlock-challenge-levels").find("10"), std::string::npos);
    EXPECT_TRUE(CardOf(2)->locked());
    ChallengeController::RefreshChallengeLevels();
    EXPECT_FALSE(CardOf(1)->locked()) << "a reset keeps the unlocked levels";
}

// The list's first showing points at the first level only.
TEST_F(ChallengePopupsTest, TheFirstShowingPointsAtTheFirstLevel) {
    MainModel::UnlockLevelChallenge(6);
    MainModel::UnlockLevelChallenge(10);
    MainModel::isTutorialChallengeMode = false;
    OpenHomeAndWait();
    OpenList();
    EXPECT_TRUE(Active(Card(0) + "hand"));
    EXPECT_FALSE(Active(Card(1) + "hand"));
    EXPECT_TRUE(Object(Card(0) + "button-play")->GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(Object(Card(1) + "button-play")->GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(MainModel::isTutorialChallengeMode);
}

// A run's result: the coins picked up (five-fold) taken once, then each cleared wave pays the
// bonus of the difficulty recorded for the level. A loss offers replay and back, a win next.
TEST_F(ChallengePopupsTest, TheResultPaysTheCoinsOnceAndABonusPerClearedWave) {
    struct Case {
        bool won;
        int cleared;
        int bonusPerWave;
    };
    for (const Case c : {Case{false, 3, 20}, Case{true, 5, 20}}) {
        SCOPED_TRACE(c.won);
        TearDown();
        SetUp();
        bonuses.clear();
        ChallengeController::CompleteChallengeLevels(0, ChallengeType::Medium);
        MainModel::UpdateTotalCoin(100);
        MainModel::modePlaying = ModeType::Challenge;
        MainModel::challengeLevel = 0;
        MainModel::levelCoin = 10;
        MainModel::maxWaveChallenge = 5;
        MainModel::remainPoint = 5 - c.cleared;
        MainModel::levelResult = LevelResult{};
        MainModel::levelResult->isComplete = c.won;
        OpenHomeAndWait();
        ASSERT_TRUE(Active(RESULT)) << "the result popup follows a challenge run";
        auto* result = Object(RESULT)->GetComponent<PopupResultChallenge>();
        EXPECT_EQ(result->coinReward(), 50);
        EXPECT_EQ(result->bonusVariant(), ChallengeType::Medium);
        EXPECT_EQ(MainModel::maxWaveChallenge, 0) << "the wave counters are cleared";
        EXPECT_TRUE(Active(std::string(RESULT) + (c.won ? "panel/win" : "panel/lose")));

        result->GetRewardOnclick(2);  // no video: nothing is granted
        EXPECT_TRUE(bonuses.empty());
        m_harness->Step(4.5);
        ASSERT_EQ(Press(std::string(RESULT) + "panel/button-reward"), engine::PressResult::Clicked);
        result->GetRewardOnclick(1);
        EXPECT_EQ(bonuses, std::vector<int>{50}) << "taken once";
        const int before = MainModel::totalCoin;
        m_harness->Step(3.0 + 0.5 * 6 + 0.5);
        EXPECT_EQ(MainModel::totalCoin - before, c.cleared * c.bonusPerWave);
        EXPECT_EQ(Active(std::string(RESULT) + "panel/button-next"), c.won);
        EXPECT_EQ(Active(std::string(RESULT) + "panel/button-replay"), !c.won);
        EXPECT_EQ(Active(std::string(RESULT) + "panel/button-back"), !c.won);

        // Back: the level list replaces the result, which forgets the run.
        result->CloseOnclick();
        m_harness->Step(1.0);
        EXPECT_TRUE(Active(LIST));
        EXPECT_FALSE(MainModel::levelResult);
    }
}

}  // namespace
