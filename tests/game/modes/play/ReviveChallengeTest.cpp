#include <string>
#include <vector>

#include "ChallengeLevelFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/modes/play/PanelRiviveChallenge.h"
#include "sdk/android/RecordingVibrator.h"

using namespace game;

namespace {

/// The challenge level with its player out of health and no heart left: the revive offer open.
class ReviveChallengeTest : public ChallengeLevelFixture {
protected:
    static constexpr const char* PANEL = "panel-revive";

    // The hub events are static and the callbacks capture this fixture with a null owner, so
    // TearDown has to clear them; one left behind would write into a destroyed fixture.
    void SetUp() override {
        ChallengeLevelFixture::SetUp();
        sdk::Vibrator::Set(vibrator);
        GameController::quitEvent.AddCallback(
            static_cast<engine::Object*>(nullptr),
            std::function<void(QuitGameReason)>([this](QuitGameReason reason) { quits.push_back(reason); }));
        GameController::reviveEvent.AddCallback(static_cast<engine::Object*>(nullptr),
                                                std::function<void(int)>([this](int) { ++offers; }));
    }
    void TearDown() override {
        GameController::quitEvent.Clear();
        GameController::reviveEvent.Clear();
        ChallengeLevelFixture::TearDown();
    }

    /// Opens the level, kills the player and waits for the offer.
    PanelRiviveChallenge* OpenOffer() {
        // A level that does not open gives null, which is why callers check the result before
        // using it.
        if (!OpenLevel()) return nullptr;
        MainModel::totalHeart = 0;
        Die();
        return panel();
    }
    // Leaves the hearts alone, so a test can kill the player again later in the same run and get
    // the next offer.
    void Die() {
        MainModel::health = 0;
        GameController::RestartLevel();
        harness.Frames(1);
    }
    PanelRiviveChallenge* panel() const { return At<PanelRiviveChallenge>(Hud() + PANEL); }
    // A panel that exists but is switched off counts as closed, and so does one that is not found.
    bool Open() const {
        engine::GameObject* object = Find(Hud() + PANEL);
        return object && object->activeInHierarchy();
    }
    std::string Price() const {
        engine::Text* text = At<engine::Text>(Hud() + std::string(PANEL) + "/button-coin/text-coin");
        return text ? text->text() : "";
    }
    engine::PressResult Press(const std::string& button) {
        return engine::EventSystem::Press(Hud() + std::string(PANEL) + "/" + button);
    }
    /// The analytics event names sent so far.
    std::vector<std::string> Sent() {
        // Events leave through a queue, so frames are run until it is empty; the limit of 200
        // keeps a queue that never drains from hanging the test. Calling this, or WasSent,
        // therefore moves the game on by some frames.
        for (int i = 0; i < 200 && TrackingManager::FirebaseQueueSize() > 0; ++i) harness.Frames(1);
        std::vector<std::string> names;
        for (const auto& event : firebase->events) names.push_back(event.name);
        return names;
    }
    bool WasSent(const std::string& name) {
        const std::vector<std::string> names = Sent();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    std::shared_ptr<sdk::RecordingVibrator> vibrator = std::make_shared<sdk::RecordingVibrator>();
    std::vector<QuitGameReason> quits;
    int offers = 0;
};

// The first offer of a run costs 200 coins, 40 level coins; one level coin short buzzes and
// blinks and changes nothing else; paying revives, counts the revive and raises the next price.
TEST_F(ReviveChallengeTest, ACoinReviveCostsItsStepInLevelCoins) {
    PanelRiviveChallenge* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(Open());
    EXPECT_EQ(Price(), "200");
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    harness.Step(1.05);
    const int before = offer->remaining();

    // Five coins of the price make one level coin: 200 / 5 = 40, so 39 is the largest amount that
    // must be refused.
    MainModel::levelCoin = 39;
    ASSERT_EQ(Press("button-coin"), engine::PressResult::Clicked);
    // Comparing the whole list also proves there was just one buzz.
    EXPECT_EQ(vibrator->vibrations, std::vector<int64_t>{50});
    engine::Text* price = At<engine::Text>(Hud() + std::string(PANEL) + "/button-coin/text-coin");
    harness.Step(0.1);
    // White and red differ in their green channel, so green alone tells the two ends of the blink
    // apart.
    EXPECT_LT(price->color().g, 0.2f) << "the price blinks red";
    harness.Step(0.5);
    EXPECT_GT(price->color().g, 0.8f) << "and ends white";
    EXPECT_TRUE(Open());
    EXPECT_EQ(MainModel::levelCoin, 39);
    harness.Step(1.0);
    // 1.6 s have passed since the first reading (0.1 + 0.5 + 1.0), enough for a count in whole
    // seconds to drop.
    EXPECT_LT(offer->remaining(), before) << "the countdown goes on";

    MainModel::levelCoin = 40;
    ASSERT_EQ(Press("button-coin"), engine::PressResult::Clicked);
    EXPECT_FALSE(Open());
    EXPECT_EQ(MainModel::levelCoin, 0);
    EXPECT_EQ(MainModel::countRiviveCoin, 2);
    EXPECT_EQ(MainModel::countRiviveChallenge, 1);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(WasSent("CHALLENGE_REVIVE_COIN"));
    EXPECT_TRUE(quits.empty());

    // The panel object is the same for the second offer, so the pointer from the first one still
    // serves. The rate stays 5 to 1: 400 coins are 80 level coins.
    Die();
    ASSERT_TRUE(Open());
    EXPECT_EQ(Price(), "400");
    EXPECT_EQ(offer->levelCoinPrice(), 80);
}

// The video revive asks for the video before anything else. Per stand-in outcome: no video at
// all, or one that shows and closes without its reward (or fails to show), leaves the offer, its
// pause and its countdown running; a rewarded one adds a heart, counts the revive and revives.
TEST_F(ReviveChallengeTest, TheVideoReviveOnEachOutcomeOfTheStandIn) {
    enum class Outcome { NoVideo, Rewarded, Closed, DisplayFailed };
    for (Outcome outcome : {Outcome::NoVideo, Outcome::Rewarded, Outcome::Closed, Outcome::DisplayFailed}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        // Each outcome gets a freshly set up level. The fixture object itself stays, so the
        // recorded quits, the offer count and the vibrator carry over between rounds; nothing in
        // this test reads them.
        TearDown();
        SetUp();
        if (outcome == Outcome::NoVideo) {
            StartAds();
        } else {
            ReadyAds();
        }
        PanelRiviveChallenge* offer = OpenOffer();
        ASSERT_NE(offer, nullptr);
        harness.Step(1.05);
        const int before = offer->remaining();

        ASSERT_EQ(Press("button-revive"), engine::PressResult::Clicked);
        EXPECT_EQ(engine::Time::timeScale, 0.0f) << "the level stays paused";
        switch (outcome) {
            case Outcome::NoVideo:
                break;
            case Outcome::Rewarded:
                EndVideo(true);
                break;
            case Outcome::Closed:
                harness.Step(2.0);  // the video is on screen: the countdown waits
                EXPECT_EQ(offer->remaining(), before);
                EndVideo(false);
                break;
            case Outcome::DisplayFailed:
                mediation->DisplayFails(UNIT);
                break;
        }
        // The checks wait out the ads manager's resume frames and two more, so they see the state
        // after the game has come back from the video.
        harness.Frames(AdsManager::RESUME_WAIT_FRAMES + 2);
        if (outcome == Outcome::Rewarded) {
            EXPECT_FALSE(Open());
            // OpenOffer set the hearts to 0, so this one can only have come from the revive.
            EXPECT_EQ(MainModel::totalHeart, 1) << "the video adds a heart";
            EXPECT_EQ(MainModel::countRiviveChallenge, 1);
            EXPECT_EQ(engine::Time::timeScale, 1.0f);
            EXPECT_TRUE(WasSent("WATCH_AD_CHALLENGE_REVIVE"));
            continue;
        }
        EXPECT_TRUE(Open());
        EXPECT_EQ(MainModel::countRiviveChallenge, 0);
        EXPECT_EQ(engine::Time::timeScale, 0.0f);
        harness.Step(1.0);
        EXPECT_LT(offer->remaining(), before) << "the countdown goes on";
    }
}

TEST_F(ReviveChallengeTest, TheCountdownRunningOutFailsTheLevel) {
    ASSERT_NE(OpenOffer(), nullptr);
    // Just past the ten seconds of the offer, which pass although the time scale is 0.
    harness.Step(10.1);
    EXPECT_EQ(quits, std::vector<QuitGameReason>{QuitGameReason::Fail});
    EXPECT_FALSE(MainModel::levelResult->isComplete);
}

// The auto-fire mode's own placement and coin impression.
TEST_F(ReviveChallengeTest, TheAutoFireModeUsesItsOwnPlacementAndImpression) {
    ReadyAds();
    ASSERT_NE(OpenOffer(), nullptr);
    // Set after the offer has opened, so the placement has to follow the mode at the moment of the
    // press.
    MainModel::modePlaying = ModeType::AutoFire;
    ASSERT_EQ(Press("button-revive"), engine::PressResult::Clicked);
    ASSERT_FALSE(mediation->shows.empty());
    EXPECT_EQ(mediation->shows.back().second, "REVIVE_AUTOFIRE");
    // Without the reward the offer stays open, which lets the coin button be tried on the same
    // offer.
    EndVideo(false);
    harness.Frames(AdsManager::RESUME_WAIT_FRAMES + 2);
    MainModel::levelCoin = 40;
    ASSERT_EQ(Press("button-coin"), engine::PressResult::Clicked);
    EXPECT_TRUE(WasSent("IMPRESSION_BTN_REVIVE_COIN_AUTOFIRE"));
    EXPECT_FALSE(WasSent("CHALLENGE_REVIVE_COIN"));
}

}  // namespace
