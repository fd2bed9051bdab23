#include <functional>
#include <string>
#include <vector>

#include "ChallengeLevelFixture.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/core/PlayerBullet.h"
#include "game/frame/TimeScaleArbiter.h"
#include "game/modes/play/RollBoosterChallenge.h"
#include "tests/game/frame/UiLayoutChecks.h"

using namespace game;

namespace {

class ChallengeSceneTest : public ChallengeLevelFixture {
protected:
    void SetUp() override {
        ChallengeLevelFixture::SetUp();
        ChallengeController::onActiveGachaEvent.AddCallback(
            static_cast<engine::Object*>(nullptr),
            std::function<void(bool, const std::vector<int>&)>([this](bool open, const std::vector<int>& weapons) {
                if (open) gachas.push_back(weapons);
            }));
    }
    void TearDown() override {
        ChallengeController::onActiveGachaEvent.Clear();
        ChallengeLevelFixture::TearDown();
    }
    bool Shown(const std::string& hudPath) const {
        engine::GameObject* object = Find(Hud() + hudPath);
        return object && object->activeInHierarchy();
    }
    std::string TextOf(const std::string& hudPath) const {
        engine::Text* text = At<engine::Text>(Hud() + hudPath);
        return text ? text->text() : "";
    }

    std::vector<std::vector<int>> gachas;
};

// Every revive counts one; the bonus weapon gacha opens 2 s of game time after the 2nd, 4th, ...
// revive of a run, with the weapon reel spinning at once, and not after the odd ones.
TEST_F(ChallengeSceneTest, EverySecondReviveOpensTheBonusWeaponGacha) {
    ASSERT_TRUE(OpenLevel());
    for (int revive = 1; revive <= 4; ++revive) {
        SCOPED_TRACE(revive);
        ChallengeController::UpdateRiviveChallenge();
        harness.Step(1.9);
        const size_t before = gachas.size();
        harness.Step(0.2);
        const bool opened = gachas.size() > before;
        EXPECT_EQ(opened, revive % 2 == 0);
        if (!opened) continue;
        EXPECT_EQ(gachas.back(), GameConstant::BONUS_WEAPON_GACHA);
        harness.Step(0.3);  // the reels pop in
        EXPECT_FALSE(PanelGachaChallenge::rollWeapon) << "the weapon reel took the bonus spin";
        auto* weapons = At<RollBoosterChallenge>(Hud() + "panel-gacha/content-gacha/reel-weapon");
        ASSERT_NE(weapons, nullptr);
        EXPECT_TRUE(weapons->spinning());
        ChallengeController::ActiveGacha(false, {});
        harness.Step(0.5);
    }
}

// A 60 s trial shows 01:00 and counts down one second of game time at a time (not while a panel
// holds the game); at 0 the chosen weapon comes back and the badge shrinks away.
TEST_F(ChallengeSceneTest, AWeaponTrialCountsDownOnGameTimeAndEnds) {
    ASSERT_TRUE(OpenLevel());
    EXPECT_FALSE(Shown("gun"));
    std::vector<std::pair<int, int>> changes;
    ChallengeController::onChangeWeaponEvent.AddCallback(
        static_cast<engine::Object*>(nullptr),
        std::function<void(int, int)>([&](int from, int to) { changes.emplace_back(from, to); }));
    ChallengeController::TryWeaponChallenge(7);
    harness.Frames(1);
    EXPECT_TRUE(Shown("gun"));
    EXPECT_EQ(TextOf("gun/text-time"), "01:00");
    harness.Step(1.05);
    EXPECT_EQ(TextOf("gun/text-time"), "00:59");

    TimeScaleArbiter::SetPause(TimeScaleArbiter::Pause::Panel, true);
    harness.Step(5.0);
    EXPECT_EQ(TextOf("gun/text-time"), "00:59");
    TimeScaleArbiter::SetPause(TimeScaleArbiter::Pause::Panel, false);

    const float resumed = engine::Time::time;
    for (int frame = 0; frame < 6000 && MainModel::timeTryWeaponChallenge > 0; ++frame) harness.Frames(1);
    EXPECT_NEAR(engine::Time::time - resumed, 59.0f, 0.5f) << "one second of game time per second shown";
    EXPECT_EQ(MainModel::m_tryWeaponChallenge, -1) << "no weapon is left on trial";
    ASSERT_GE(changes.size(), 2u);
    EXPECT_EQ(changes.back().second, MainModel::m_currentWeaponChallenge) << "the chosen weapon comes back";
    harness.Step(0.5);
    EXPECT_FALSE(Shown("gun"));
    ChallengeController::onChangeWeaponEvent.Clear();
}

// The scene's slow motion and a panel's pause meet in the arbiter: a pause that comes during the
// slow motion holds after it, and the slow motion's callback runs on time.
TEST_F(ChallengeSceneTest, ASlowMotionUnderAPauseKeepsThePause) {
    ASSERT_TRUE(OpenLevel());
    int called = 0;
    ChallengeController::SlowMotion(2.0f, [&] { ++called; });
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.2f);
    GameController::PauseAllProcessGame(true);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    harness.Step(2.1);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "the pause holds";
    GameController::PauseAllProcessGame(false);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);

    // Started under the pause it ends under it too, and the game then runs at full speed.
    GameController::PauseAllProcessGame(true);
    ChallengeController::SlowMotion(2.0f, nullptr);
    harness.Step(2.1);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    GameController::PauseAllProcessGame(false);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

// The gacha's grants reach the player through the hub: damage boosts add up (the badge shows the
// sum and bullets carry it), heal-on-kill keeps the last value and heals at every kill, a heal
// heals its share of the maximum health.
TEST_F(ChallengeSceneTest, GrantedBoostersReachThePlayerThroughTheHub) {
    ASSERT_TRUE(OpenLevel());
    ChallengeController::DetailGacha({{BoosterType::DamageUp, 15.0f}});
    ChallengeController::DetailGacha({{BoosterType::DamageUp, 15.0f}});
    EXPECT_FLOAT_EQ(MainModel::boosterChallenge.damageUp, 30.0f);
    EXPECT_TRUE(Shown("boost-damage"));
    EXPECT_EQ(TextOf("boost-damage/text"), "+30%");
    EXPECT_EQ(MainModel::GetDamageUpChallenge(12), 4) << "30% of 12 rounds to 4";
    WeaponInfo pistol;
    pistol.damage = 12;
    engine::GameObject& shot = engine::GameObject::Create("shot");
    auto* bullet = shot.AddComponent<PlayerBullet>();
    bullet->Init({1.0f, 0.0f}, pistol);
    EXPECT_EQ(bullet->m_damage, 16);

    ChallengeController::DetailGacha({{BoosterType::HealOnKill, 5.0f}});
    ChallengeController::DetailGacha({{BoosterType::HealOnKill, 10.0f}});
    EXPECT_FLOAT_EQ(MainModel::boosterChallenge.percentHealOnKill, 10.0f);
    EXPECT_TRUE(Shown("boost-heal-on-kill"));
    harness.Step(0.5);
    EXPECT_TRUE(Shown("boost-heal-on-kill")) << "the badge stays";

    MainModel::health = 40;
    ChallengeController::BoostHealOnKill();
    EXPECT_EQ(MainModel::health, 50);
    ChallengeController::DetailGacha({{BoosterType::Heal20, 20.0f}});
    EXPECT_EQ(MainModel::health, 70);
}

// A panel that stops play lies over every on-screen control: what a finger or the mouse finds
// first at each control's middle belongs to the panel.
TEST_F(ChallengeSceneTest, APanelThatStopsPlayLiesOverEveryControl) {
    struct Panel {
        const char* what;
        const char* path;
        std::function<void(ChallengeSceneTest&)> open;
    };
    const Panel panels[] = {
        {"the pause menu", "panel-pause", [](ChallengeSceneTest& t) { t.challenge()->ShowPanelPauseOnclick(); }},
        {"the gacha", "panel-gacha",
         [](ChallengeSceneTest&) {
             ChallengeController::ActiveGacha(true, {3, 7, 12});
         }},
        {"the revive offer", "panel-revive", [](ChallengeSceneTest&) { GameController::reviveEvent.Invoke(10); }},
    };
    // As the running game has it: the canvases drawn and laid out, presses reaching them.
    engine::RenderModule::Install();
    engine::UiModule::Install();
    engine::InputModule::Install();
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.what);
        ASSERT_TRUE(OpenLevel());
        harness.Step(1.0);
        engine::GameObject* input = Find("input");
        ASSERT_NE(input, nullptr);
        const std::vector<engine::GameObject*> controls = game_tests::PressableUnder(*input);
        ASSERT_GE(controls.size(), 3u) << "the on-screen buttons";
        panel.open(*this);
        harness.Step(1.0);
        game_tests::ExpectPanelOverControls(Find(Hud() + panel.path), controls);
        engine::SceneLoader::LoadSceneNow("Level");
    }
}

}  // namespace
