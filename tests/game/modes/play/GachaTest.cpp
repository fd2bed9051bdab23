#include <string>
#include <utility>
#include <vector>

#include "ChallengeLevelFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/play/ObjectGachaBooster.h"
#include "game/modes/play/RollBoosterChallenge.h"

using namespace game;
using Boosters = ChallengeController::BoosterValues;

namespace {

/// The gacha of the shipped challenge template, opened in the first challenge level.
class GachaTest : public ChallengeLevelFixture {
protected:
    static constexpr const char* GACHA = "panel-gacha/content-gacha/";
    /// The booster strip of the shipped reels, from the top.
    const std::vector<BoosterType> STRIP = {BoosterType::DamageUp, BoosterType::Heal20, BoosterType::HealOnKill,
                                            BoosterType::Heal50, BoosterType::HealFull};

    void SetUp() override {
        ChallengeLevelFixture::SetUp();
        ChallengeController::onDetailGachaEvent.AddCallback(
            static_cast<engine::Object*>(nullptr),
            std::function<void(const Boosters&)>([this](const Boosters& granted) { grants.push_back(granted); }));
        ASSERT_TRUE(OpenLevel());
    }
    void TearDown() override {
        ChallengeController::onDetailGachaEvent.Clear();
        AutoFireController::OnShowPopupBooster.Clear();
        ChallengeLevelFixture::TearDown();
    }

    RollBoosterChallenge* Reel(const std::string& name) const { return At<RollBoosterChallenge>(Hud() + GACHA + name); }
    PanelGachaChallenge* Panel() const { return At<PanelGachaChallenge>(Hud() + "panel-gacha"); }
    engine::PressResult Press(const std::string& path) { return engine::EventSystem::Press(Hud() + GACHA + path); }
    std::string Label(const std::string& reel) const {
        engine::Text* text = At<engine::Text>(Hud() + GACHA + reel + "/label");
        return text ? text->text() : "";
    }
    /// Opens the gacha and lets every reel stop.
    void OpenAndStop(std::vector<int> weapons = {3, 7, 12}) {
        ChallengeController::ActiveGacha(true, weapons);
        harness.Step(3.5);
    }
    size_t Shows() const { return mediation->shows.size(); }

    std::vector<Boosters> grants;
};

// The reels stop where the seeded stream says: each moves through 61 to 69 items and shows the
// item it stops on, with its label; the level is paused meanwhile.
TEST_F(GachaTest, TheBoosterReelsFollowTheSeededStream) {
    // A reel starts each spin where the last one stopped.
    int first = 0;
    int second = 0;
    for (uint32_t seed : {1u, 2u, 3u, 11u}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        first += engine::Random::Range(RollBoosterChallenge::ROLL_MIN, RollBoosterChallenge::ROLL_MAX);
        second += engine::Random::Range(RollBoosterChallenge::ROLL_MIN, RollBoosterChallenge::ROLL_MAX);
        engine::Random::InitState(seed);
        OpenAndStop();
        EXPECT_EQ(engine::Time::timeScale, 0.0f);
        const BoosterType one = STRIP[static_cast<size_t>(first) % STRIP.size()];
        const BoosterType two = STRIP[static_cast<size_t>(second) % STRIP.size()];
        EXPECT_EQ(Reel("reel-1")->Reward, std::make_pair(one, -1));
        EXPECT_EQ(Reel("reel-2")->Reward, std::make_pair(two, -1));
        EXPECT_EQ(Label("reel-1"), RollBoosterChallenge::BoosterLabel(one));
        EXPECT_EQ(Label("reel-weapon"), "Weapon");
        ChallengeController::ActiveGacha(false, {});
        harness.Step(0.5);
    }
}

// A free claim takes one booster at its configured value and closes the gacha; the other reels'
// rewards are lost, and their buttons are ignored afterwards.
TEST_F(GachaTest, AFreeClaimTakesOneBoosterAndCloses) {
    OpenAndStop();
    const BoosterType kept = Reel("reel-2")->Reward.first;
    ASSERT_EQ(Press("reel-2/button-claim"), engine::PressResult::Clicked);
    const std::optional<BoosterInfo> info = ConfigLoader::Challenges()->GetBoosterChallenge(kept);
    ASSERT_TRUE(info);
    EXPECT_EQ(grants, (std::vector<Boosters>{{{kept, info->percent}}}));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(Panel()->isOpen());
    Reel("reel-1")->ClaimItemBoosterOnclick();
    EXPECT_EQ(grants.size(), 1u);
}

// Get-all: Heal 20% and Heal 50% make one Heal 20% entry with both values, heal-on-kill counts
// once, damage boosts add up.
TEST_F(GachaTest, GetAllMergesWhatTheReelsShow) {
    struct Case {
        BoosterType one, two;
        Boosters granted;
    };
    const Case cases[] = {
        {BoosterType::Heal20, BoosterType::Heal50, {{BoosterType::Heal20, 70.0f}}},
        {BoosterType::HealOnKill, BoosterType::HealOnKill, {{BoosterType::HealOnKill, 5.0f}}},
        {BoosterType::DamageUp, BoosterType::DamageUp, {{BoosterType::DamageUp, 30.0f}}},
        {BoosterType::HealFull, BoosterType::DamageUp, {{BoosterType::Heal20, 100.0f}, {BoosterType::DamageUp, 15.0f}}},
    };
    for (const Case& c : cases) {
        grants.clear();
        OpenAndStop();
        Reel("reel-1")->Reward = {c.one, -1};
        Reel("reel-2")->Reward = {c.two, -1};
        Panel()->ClaimRewardAll();
        ASSERT_EQ(grants.size(), 1u);
        EXPECT_EQ(grants[0], c.granted);
        ChallengeController::ActiveGacha(false, {});
        harness.Step(0.5);
    }
}

// Get-all waits 5 s of real time; a press that finds no reward locks it for a second of real
// time, so it can be pressed again while the gacha still holds the level.
TEST_F(GachaTest, GetAllComesAfterFiveSecondsAndItsClickLockRunsOnRealTime) {
    ReadyAds();
    ChallengeController::ActiveGacha(true, {3, 7, 12});
    harness.Step(4.0);
    Panel()->ClaimAllBoosterOnclick();
    EXPECT_EQ(Shows(), 0u) << "locked for the first five seconds";
    harness.Step(1.2);
    ASSERT_EQ(Press("button-get-all"), engine::PressResult::Clicked);
    ASSERT_EQ(Shows(), 1u);
    EXPECT_EQ(mediation->shows.back().second, "CHALLENGE_GET_ALL");
    EndVideo(false);
    mediation->LoadSucceeds(UNIT);
    Panel()->ClaimAllBoosterOnclick();
    EXPECT_EQ(Shows(), 1u) << "a second press right away is ignored";
    harness.Step(1.1);
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "still paused";
    Panel()->ClaimAllBoosterOnclick();
    EXPECT_EQ(Shows(), 2u) << "the lock has run out on real time";
    EndVideo(true);
    EXPECT_EQ(grants.size(), 1u);
    EXPECT_FALSE(Panel()->isOpen());
}

// The paid weapon spin: 49 coins do nothing, 50 coins without a video to claim the weapon keep
// the coins, 50 coins with a video pay and spin; the weapon is claimed by video for a trial.
TEST_F(GachaTest, ThePaidWeaponSpinChecksTheCoinsAndTheVideoFirst) {
    OpenAndStop();
    RollBoosterChallenge* weapons = Reel("reel-weapon");
    MainModel::totalCoin = 49;
    ASSERT_EQ(Press("reel-weapon/button-claim"), engine::PressResult::Clicked);
    EXPECT_FALSE(weapons->spinning());
    MainModel::totalCoin = 50;
    ASSERT_EQ(Press("reel-weapon/button-claim"), engine::PressResult::Clicked);
    EXPECT_FALSE(weapons->spinning()) << "no video: the coins are not taken";
    EXPECT_EQ(MainModel::totalCoin, 50);

    ReadyAds();
    // The press starts the spin, which makes the button wait for the result.
    EXPECT_EQ(Press("reel-weapon/button-claim"), engine::PressResult::Clicked);
    EXPECT_TRUE(weapons->spinning());
    EXPECT_EQ(MainModel::totalCoin, 0);
    MainModel::totalCoin = 50;
    EXPECT_EQ(Press("reel-weapon/button-claim"), engine::PressResult::NotInteractable);
    EXPECT_EQ(MainModel::totalCoin, 50) << "a spinning reel takes no second payment";
    MainModel::totalCoin = 0;
    harness.Step(3.2);
    ASSERT_TRUE(weapons->opened());
    const int weapon = weapons->Reward.second;
    EXPECT_TRUE(weapon == 3 || weapon == 7 || weapon == 12) << weapon;
    EXPECT_EQ(Label("reel-weapon"), "Power: " + std::to_string(ConfigLoader::Games()->GetWeapon(weapon)->damage * 10));
    ASSERT_EQ(Press("reel-weapon/button-claim"), engine::PressResult::Clicked);
    ASSERT_FALSE(mediation->shows.empty());
    EXPECT_EQ(mediation->shows.back().second, "CHALLENGE_WEAPON");
    EndVideo(true);
    EXPECT_EQ(MainModel::timeTryWeaponChallenge, RemoteConfig::timeTryWeaponChallengeMax);
    EXPECT_FALSE(Panel()->isOpen());
}

TEST_F(GachaTest, AfterAnEvenNumberOfRevivesTheVideosArePlacedAsRevives) {
    const std::pair<int, const char*> cases[] = {
        {0, "CHALLENGE_GET_ALL"}, {1, "CHALLENGE_GET_ALL"}, {2, "CHALLENGE_GET_ALL_REVIVE"}, {3, "CHALLENGE_GET_ALL"}};
    for (const auto& [revives, placement] : cases) {
        MainModel::countRiviveChallenge = revives;
        EXPECT_EQ(RollBoosterChallenge::Placement("CHALLENGE_GET_ALL"), placement) << revives;
    }
}

// A keyed statue opens only once its key was raised; touched, it opens the gacha with its
// weapons once and is gone. In the auto-fire mode it opens that mode's booster panel.
TEST_F(GachaTest, TheStatueArmsOnItsKeyAndOpensOnce) {
    auto statue = [&](const std::string& key) -> ObjectGachaBooster& {
        engine::GameObject* made = engine::AssetCatalog::Main().Instantiate("gacha-statue");
        EXPECT_NE(made, nullptr);
        auto* gacha = made->GetComponent<ObjectGachaBooster>();
        gacha->m_keyActive = key;
        gacha->m_idWeapons = {20, 3};
        return *gacha;
    };
    ObjectGachaBooster& keyed = statue("arm-me");
    harness.Frames(1);
    auto* touch = player()->GetComponent<engine::Collider2D>();
    ASSERT_NE(touch, nullptr);
    keyed.OnTriggerEnter2D(*touch);
    EXPECT_FALSE(Panel()->isOpen());
    GameController::DoTrigger("arm-me", true);
    keyed.OnTriggerStay2D(*touch);
    EXPECT_TRUE(Panel()->isOpen());
    EXPECT_EQ(Panel()->weapons(), (std::vector<int>{20, 3}));
    keyed.OnTriggerStay2D(*touch);
    harness.Frames(1);
    EXPECT_EQ(Find("gacha-statue"), nullptr);
    ChallengeController::ActiveGacha(false, {});
    harness.Step(0.5);

    int boosterPanels = 0;
    AutoFireController::OnShowPopupBooster.AddCallback(static_cast<engine::Object*>(nullptr),
                                                       std::function<void(bool)>([&](bool) { ++boosterPanels; }));
    MainModel::modePlaying = ModeType::AutoFire;
    ObjectGachaBooster& autoFire = statue("");
    harness.Frames(1);
    autoFire.OnTriggerEnter2D(*touch);
    EXPECT_EQ(boosterPanels, 1);
    EXPECT_FALSE(Panel()->isOpen());
}

}  // namespace
