/*
 * Plays the shipped auto-fire level and checks how boosters, the reels, the supply station and the
 * change of rooms act on the player's health, the run's totals and the clock. Each test opens the
 * level first, then drives it through the controllers or the HUD and reads back static model
 * state, HUD texts and logged events. An open panel holds the room at time scale 0 while the
 * harness keeps stepping, so the panels must animate and close regardless of that scale. Health
 * values are set by hand after the level is open, just before the gain they are meant to measure.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "AutoFireLevelFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/frame/GameUtils.h"
#include "game/modes/play/ItemBoosterRoller.h"
#include "game/modes/play/PanelCollectBooster.h"
#include "game/modes/play/PanelSupplyStation.h"

using namespace game;

namespace {

class AutoFireSceneTest : public AutoFireLevelFixture {
protected:
    PanelCollectBooster* reels() const { return At<PanelCollectBooster>(Hud() + "panel-collect-booster"); }
    // Slots count from 0 here, while the reel objects are named from 1.
    ItemBoosterRoller* reel(int slot) const {
        return At<ItemBoosterRoller>(Hud() + "panel-collect-booster/content-gacha/reel-" + std::to_string(slot + 1));
    }
    // A hidden or absent list gives no lines, so an empty result means that no gain is on show.
    std::vector<std::string> GainLines() const {
        std::vector<std::string> lines;
        engine::GameObject* list = Find(Hud() + "panel-collect-booster/content-result");
        if (!list || !list->activeInHierarchy()) return lines;
        for (engine::Text* text : list->GetComponentsInChildren<engine::Text>()) lines.push_back(text->text());
        return lines;
    }
    // Looks through the events recorded since the start, in whatever order they were logged.
    bool Logged(const std::string& name) const {
        return std::any_of(firebase->events.begin(), firebase->events.end(),
                           [&](const auto& event) { return event.name == name; });
    }
};

TEST_F(AutoFireSceneTest, HealingAndTankerBoostersChangeHealthAsTheyAreGained) {
    ASSERT_TRUE(OpenLevel());
    ASSERT_NE(autoFire(), nullptr);
    struct Case {
        // Health is set anew for each case, but the maximum carries over from case to case, so
        // their order matters.
        BoosterType type;
        float value;
        int healthBefore;
        int maxAfter;
        int healthAfter;
    };
    // A maximum of 115; a Tanker gain raises it by its own value (not the run's total again).
    const Case cases[] = {
        {BoosterType::Heal20, 20, 50, 115, 73},   {BoosterType::Heal50, 50, 50, 115, 107},
        {BoosterType::HealFull, 1, 10, 115, 115}, {BoosterType::Heal50, 50, 100, 115, 115},
        {BoosterType::Tanker, 20, 100, 135, 120}, {BoosterType::Tanker, 20, 100, 155, 120},
        {BoosterType::DamageUp, 10, 60, 155, 60},
    };
    // Heals are shares of this maximum without the fraction and stop at it: 20 % of 115 is 23, so
    // 50 becomes 73; 50 % is 57, so 50 becomes 107, and 100 stops at 115. Tanker adds 20 to health
    // as well as to the maximum.
    MainModel::maxHealth = 115;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        MainModel::health = c.healthBefore;
        AutoFireController::UpdateBoosterEffect({{c.type, c.value}});
        EXPECT_EQ(MainModel::maxHealth, c.maxAfter);
        EXPECT_EQ(MainModel::health, c.healthAfter);
    }
    // Two gains of 20 add up to 40. Applying that total at the second gain would have given a
    // maximum of 175 instead of 155.
    EXPECT_FLOAT_EQ(AutoFireModel::GetBooster(BoosterType::Tanker), 40.0f) << "the run total still sums";
}

TEST_F(AutoFireSceneTest, ThePlayerShowsEachGainedBoosterInTurn) {
    ASSERT_TRUE(OpenLevel());
    Player* hero = player();
    ASSERT_NE(hero, nullptr);
    engine::GameObject* damage = hero->m_effectDamageUp.Get();
    engine::GameObject* heal = hero->m_effectHeal.Get();
    ASSERT_TRUE(damage && heal) << "the shipped player has both effects";
    // The unknown booster comes first and has no effect to show; it must not use up a turn, as the
    // damage effect is expected one frame later.
    AutoFireController::UpdateBoosterEffect(
        {{BoosterType::Unknown, 1}, {BoosterType::DamageUp, 10}, {BoosterType::Heal20, 20}});
    harness.Frames(1);
    EXPECT_TRUE(damage->activeSelf());
    EXPECT_FALSE(heal->activeSelf());
    // One full display time later the first effect must be off and the second on, so the two never
    // overlap at this check.
    harness.Step(Player::BOOST_SECONDS);
    EXPECT_FALSE(damage->activeSelf());
    EXPECT_TRUE(heal->activeSelf()) << "the heal follows the damage boost";
    harness.Step(Player::BOOST_SECONDS);
    EXPECT_FALSE(heal->activeSelf());
}

TEST_F(AutoFireSceneTest, ReelsPauseTheRoomStopOnThreeDifferentBoostersAndGrantOneClaim) {
    ASSERT_TRUE(OpenLevel());
    ASSERT_NE(reels(), nullptr);
    AutoFireController::ShowPopupBooster(true);
    harness.Frames(2);
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "the room waits";
    harness.Step(0.3);  // the reels pop in, then spin
    // A claim made too early must be ignored, not remembered for when the reels stop.
    reel(0)->ClaimItemBoosterOnclick();
    EXPECT_FALSE(reels()->HasClaimReward()) << "no claim while a reel still spins";
    harness.Step(1.6);
    ASSERT_TRUE(reels()->CanClaimReward());
    // A set drops duplicates, so three entries prove three different boosters.
    std::set<BoosterType> shown;
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(reel(slot)->Reward, reel(slot)->rolled()) << "the rolled booster stops under the window";
        shown.insert(reel(slot)->Reward);
    }
    EXPECT_EQ(shown.size(), 3u);
    // The first reel of a run's first room may only land on one of these shot and damage boosters.
    // The roll is random, so membership is checked and not a particular result.
    const std::vector<BoosterType> firstSlot = {
        BoosterType::BouncyWall, BoosterType::MultiShot, BoosterType::DoubleShot, BoosterType::SpreadShot,
        BoosterType::HomingShot, BoosterType::ChainShot, BoosterType::FastShot,   BoosterType::DamageUp};
    EXPECT_NE(std::find(firstSlot.begin(), firstSlot.end(), reel(0)->Reward), firstSlot.end());

    const BoosterType claimed = reel(1)->Reward;
    // Two claims in a row: the first closes the offer, and the second must leave its booster's
    // total at 0.
    reel(1)->ClaimItemBoosterOnclick();
    reel(2)->ClaimItemBoosterOnclick();
    // A first gain is worth the row's starting percentage; the run has no earlier gain to add to
    // it.
    EXPECT_FLOAT_EQ(AutoFireModel::GetBooster(claimed), AutoFireModel::GetBoosterData(claimed).fromPercent);
    EXPECT_FLOAT_EQ(AutoFireModel::GetBooster(reel(2)->Reward), 0.0f) << "one claim per opening";
    const std::vector<std::string> lines = GainLines();
    ASSERT_EQ(lines.size(), 1u);
    harness.Step(0.5);
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "the room goes on";
    EXPECT_FALSE(Shown("panel-collect-booster/content-gacha"));
}

TEST_F(AutoFireSceneTest, ReelsWithNoBoosterRowsRollNothingAndAClaimOnThemGrantsNothing) {
    ASSERT_TRUE(OpenLevel());
    // Cleared after the level is open and before the popup, which is when the reels roll.
    AutoFireModel::config.boosters.clear();
    AutoFireController::ShowPopupBooster(true);
    harness.Step(2.0);
    ASSERT_TRUE(reels()->CanClaimReward());
    // The first reel of the first room draws from its own fixed list; the others have no rows.
    for (int slot = 1; slot < 3; ++slot) {
        EXPECT_EQ(reel(slot)->Reward, BoosterType::Unknown);
        EXPECT_EQ(
            At<engine::Text>(Hud() + "panel-collect-booster/content-gacha/reel-" + std::to_string(slot + 1) + "/label")
                ->text(),
            "");
    }
    // Claiming an unknown booster still counts as the claim of this opening. Otherwise the panel
    // would stay open and the room would remain paused.
    reel(1)->ClaimItemBoosterOnclick();
    EXPECT_TRUE(reels()->HasClaimReward());
    EXPECT_TRUE(GainLines().empty()) << "nothing was gained";
    harness.Step(0.5);
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "the room goes on";
}

TEST_F(AutoFireSceneTest, ClaimAllKeepsEachHealKindSoAFullHealStaysFull) {
    ASSERT_TRUE(OpenLevel());
    AutoFireController::ShowPopupBooster(true);
    // The reels have to stop first, as their own results would otherwise replace the rewards
    // written below.
    harness.Step(2.0);
    for (int slot = 0; slot < 3; ++slot) ASSERT_NE(reel(slot), nullptr);
    // The reels showing a full heal, a half heal and a damage boost.
    reel(0)->Reward = BoosterType::HealFull;
    reel(1)->Reward = BoosterType::Heal50;
    reel(2)->Reward = BoosterType::DamageUp;
    MainModel::maxHealth = 100;
    MainModel::health = 10;
    reels()->ClaimRewardAll();
    // From 10 of 100 the half heal alone would reach only 60, so 100 shows that the full heal was
    // applied too.
    EXPECT_EQ(MainModel::health, 100);
    // Each heal kind keeps its own total, 100 and 50; the kind that was not on a reel stays at 0.
    EXPECT_FLOAT_EQ(AutoFireModel::GetBooster(BoosterType::HealFull), 100.0f);
    EXPECT_FLOAT_EQ(AutoFireModel::GetBooster(BoosterType::Heal50), 50.0f);
    EXPECT_FLOAT_EQ(AutoFireModel::GetBooster(BoosterType::DamageUp), 10.0f);
    EXPECT_FLOAT_EQ(AutoFireModel::GetBooster(BoosterType::Heal20), 0.0f);
    EXPECT_EQ(GainLines().size(), 3u);
}

TEST_F(AutoFireSceneTest, TheSupplyStationPausesOffersItsTwoChoicesAndResumesAfterOne) {
    ASSERT_TRUE(OpenLevel());
    auto* station = At<PanelSupplyStation>(Hud() + "panel-supply-station");
    ASSERT_NE(station, nullptr);
    // The panel exists from the start and is only hidden, so it can be found before it is asked
    // for.
    EXPECT_FALSE(station->shown());
    GameController::ShowPopupSupplyStation(true);
    harness.Frames(1);
    EXPECT_TRUE(station->shown());
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(At<engine::Text>(Hud() + "panel-supply-station/content/choice-0/text")->text(),
              "Heal 100% of your health");
    EXPECT_EQ(At<engine::Text>(Hud() + "panel-supply-station/content/choice-1/text")->text(), "Max health +20");
    harness.Step(0.8);
    // Set to full health so that the choice shows both effects: the maximum and the current health
    // each rise by 20.
    MainModel::maxHealth = 100;
    MainModel::health = 100;
    At<engine::Button>(Hud() + "panel-supply-station/content/choice-1")->Press();
    EXPECT_EQ(MainModel::maxHealth, 120);
    EXPECT_EQ(MainModel::health, 120);
    // The station has no list of its own here: its gain appears in the reel panel's result list.
    EXPECT_EQ(GainLines(), std::vector<std::string>{"Max health +20"}) << "the gains list shows the station's gain";
    // The clock restarts only when the fade is over: still stopped after 0.3 s, running again
    // after 0.7 s.
    harness.Step(0.3);
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "still fading out";
    harness.Step(0.4);
    EXPECT_FALSE(station->shown());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(AutoFireSceneTest, AFinishedRoomIsReportedAndTheNextRoomOpensWithTheRunsHealth) {
    // The loader has to be there before the exit is reached, as the next room comes in by loading
    // the level again.
    AddSceneLoader();
    ASSERT_TRUE(OpenLevel());
    EXPECT_NE(Find(Room("jungle-1")), nullptr);
    // Health and coins are changed from their starting values, so a run that was reset between
    // rooms would be noticed.
    MainModel::health = 70;
    GameController::UpdateCoin(4);
    // Fires the room's clear trigger directly, without fighting its monsters; the gate needs it to
    // open.
    GameController::DoTrigger("jungle-1-clear", true);
    harness.Step(2.0);  // the gate opens
    EnterAt(Room("jungle-1") + "exit");
    ASSERT_TRUE(WaitForLevelAgain());
    EXPECT_EQ(AutoFireModel::currentLevelIndex, 1);
    EXPECT_NE(Find(Room("jungle-2")), nullptr);
    EXPECT_EQ(MainModel::health, 70) << "health carries from room to room";
    EXPECT_EQ(MainModel::levelCoin, 4);
    // The 4 coins carried over are shown as 4 x 5 = 20, while the model still holds 4.
    EXPECT_EQ(At<engine::Text>(Hud() + "board-coin/text-coin")->text(), GameUtils::CoinToString(20))
        << "the carried coins show at once, five-fold";
    harness.Frames(5);
    // The event carries the zero-based index of the room just finished, so the first room reports
    // 0 although the run is now at 1.
    EXPECT_TRUE(Logged("COMPLETE_LEVEL_0")) << LogText();
}

}  // namespace
