/*
 * Raises the static hub events of the game against an opened level scene, advances game time with
 * the harness so that tweens can finish, and then reads back what the HUD shows. HUD objects are
 * looked up by their path under the canvas, so a renamed node breaks the lookup and not the build.
 * Every test opens the level before it raises an event. Model and configuration values are static
 * and shared with the scene, so the order of events inside a test decides the expected numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationModule.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteTable.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/core/GameController.h"
#include "game/core/GamePlayScene.h"
#include "game/core/InGamePlayerBar.h"
#include "game/core/PanelRivive.h"
#include "game/core/PlatformerCore.h"
#include "game/frame/GameAssetManager.h"
#include "game/frame/GameFrame.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/SceneQueries.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/services/TrackingManager.h"
#include "tests/game/core/LevelSceneFixture.h"

using namespace game;
using engine::Vector3;

namespace {

// Adds lookups by canvas path to the scene fixture. They search the scene again on each call and
// keep no pointer, so they stay usable after the level scene has been reloaded in the middle of a
// test.
class LevelHudTest : public LevelSceneFixture {
public:
    engine::Text* TextAt(const std::string& path) const { return Component<engine::Text>(path); }
    engine::Image* ImageAt(const std::string& path) const { return Component<engine::Image>(path); }
    /// A HUD object by its path under the canvas, shown or not.
    engine::GameObject* At(const std::string& path) const {
        // The scene can be absent, for instance between two loads, so both a missing scene and an
        // unknown path end in null here. Tests that depend on one particular panel assert the
        // result before they use it.
        game::GamePlayScene* played = scene();
        engine::Transform* found = played ? played->transform().Find("canvas/" + path) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    bool Shown(const std::string& path) const { return game_tests::Shown(At(path)); }
    template <class T>
    T* Component(const std::string& path) const {
        // A missing object and a missing component both give null, so the result alone does not
        // tell which of the two was absent.
        engine::GameObject* object = At(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

}  // namespace

// ---- Texts and fills after each hub event ----------------------------------------------------

TEST_F(LevelHudTest, EveryHubEventShowsItsValueInTheHud) {
    ASSERT_TRUE(OpenLevel());
    // One step of the sequence: raise sends the event, wait lets its animation run, and check
    // reads the HUD afterwards. An empty raise only lets time pass, either for what the level did
    // on opening or for the step before it.
    struct Case {
        const char* what;
        std::function<void()> raise;
        double wait;  // seconds of game time, enough for the tween
        std::function<void(LevelHudTest&)> check;
    };
    // The cases share one level and run from top to bottom, so each starts from the state its
    // predecessors left. Moving, adding or removing one changes the numbers further down: the
    // point collected in the second case is still the "1/2" expected during the boss fight.
    const Case cases[] = {
        {"points: the level counts its stars", [] {}, 0.6,
         [](LevelHudTest& t) {
             EXPECT_EQ(t.TextAt("point/text_process")->text(), "0/2");
             EXPECT_FLOAT_EQ(t.ImageAt("point/progress/progress-value")->fillAmount(), 0.0f);
         }},
        {"points: one collected", [] { GameController::UpdatePoint(1, std::nullopt, 1); }, 0.6,
         [](LevelHudTest& t) {
             // One of two stars is collected, so the fill is 1 / 2 = 0.5. The tolerance is there
             // because the fill arrives through a tween.
             EXPECT_EQ(t.TextAt("point/text_process")->text(), "1/2");
             EXPECT_NEAR(t.ImageAt("point/progress/progress-value")->fillAmount(), 0.5f, 1e-4f);
         }},
        {"health: a hit", [] { GameController::UpdateHealth(-30, "5-object-boss-1", "boss"); }, 0.5,
         [](LevelHudTest& t) {
             // Health starts at 100, so a hit of 30 leaves 70 / 100 = 0.7. The white bar has to
             // reach the same value, which makes the wait long enough for both bars to settle.
             EXPECT_NEAR(t.ImageAt("player-bar/health-back/health")->fillAmount(), 0.7f, 1e-4f);
             EXPECT_NEAR(t.ImageAt("player-bar/health-back/health-white")->fillAmount(), 0.7f, 1e-4f);
         }},
        {"coins: three collected count up to five-fold", [] { GameController::UpdateCoin(3); }, 1.1,
         [](LevelHudTest& t) { EXPECT_EQ(t.TextAt("board-coin/text-coin")->text(), "15"); }},
        {"coins: thousands through the coin formatter", [] { GameController::UpdateCoin(297); }, 1.1,
         [](LevelHudTest& t) { EXPECT_EQ(t.TextAt("board-coin/text-coin")->text(), "1,500"); }},
        {"keys: a key gained shows the icon once the effect has played", [] { GameController::PickupKey("door-1"); },
         1.0,
         [](LevelHudTest& t) {
             // The effect and the icon take turns: after one second the effect must be hidden
             // again and the icon left in its place.
             EXPECT_TRUE(t.Shown("key-target"));
             EXPECT_FALSE(t.Shown("key-effect"));
         }},
        {"keys: the last key used hides the icon", [] { GameController::RemoveKey("door-1"); }, 0.1,
         [](LevelHudTest& t) { EXPECT_FALSE(t.Shown("key-target")); }},
        {"hearts: the stored hearts", [] { MainController::UpdateHeart(2); }, 0.1,
         [](LevelHudTest& t) {
             // Compared with the model and not with a literal, so the check holds whatever number
             // of hearts was stored before the update.
             EXPECT_EQ(t.TextAt("player-bar/heart-value/lb-heart-value")->text(),
                       std::to_string(MainModel::totalHeart));
         }},
        {"treasure keys: two of three", [] { GameController::updateTreasureKeyEvent.Invoke(2, std::nullopt, 1); }, 0.6,
         [](LevelHudTest& t) {
             // Slots fill from the first one on: a count of 2 gives two full icons and leaves the
             // third empty. The panel's alpha is checked as well, since correct sprites in a
             // transparent group would not be seen.
             EXPECT_EQ(t.ImageAt("treasure-keys/keys/key-1")->sprite(), "icon-key");
             EXPECT_EQ(t.ImageAt("treasure-keys/keys/key-2")->sprite(), "icon-key");
             EXPECT_EQ(t.ImageAt("treasure-keys/keys/key-3")->sprite(), "key-empty");
             EXPECT_NEAR(t.Component<engine::CanvasGroup>("treasure-keys")->alpha(), 1.0f, 1e-4f);
         }},
        {"notice: slides in with its message",
         [] { MainController::noticeEvent.Invoke("No Video ads are available at the moment"); }, 0.6,
         [](LevelHudTest& t) {
             EXPECT_TRUE(t.Shown("notice"));
             EXPECT_EQ(t.TextAt("notice/text")->text(), "No Video ads are available at the moment");
         }},
        {"notice: gone after its pause", [] {}, 2.6, [](LevelHudTest& t) { EXPECT_FALSE(t.Shown("notice")); }},
        {"spin: a spin picked up slides the button in",
         [] { GameController::UpdateSpinQuantityIngame(1, std::nullopt); }, 1.1,
         [](LevelHudTest& t) {
             auto* spin = t.Component<engine::RectTransform>("button-spin");
             // The x position must have reached its resting constant after the slide, while
             // spinShown covers the scene's own record of the button. The next case relies on
             // both.
             EXPECT_NEAR(spin->anchoredPosition().x, GamePlayScene::SPIN_BUTTON_X, 1e-3f);
             EXPECT_TRUE(t.scene()->spinShown());
         }},
        {"spin: the last spin used shrinks it away", [] { GameController::UpdateSpinQuantityIngame(-1, std::nullopt); },
         0.6,
         [](LevelHudTest& t) {
             EXPECT_FALSE(t.scene()->spinShown());
             // The button is shrunk to scale 0, so its scale is what tells that it has gone from
             // view.
             EXPECT_NEAR(t.At("button-spin")->transform().localScale().x, 0.0f, 1e-4f);
         }},
        {"boss: the bar replaces the counter and the coins", [] { GameController::ActiveBoss(nullptr, false); }, 0.1,
         [](LevelHudTest& t) {
             EXPECT_TRUE(t.Shown("boss-bar"));
             EXPECT_FALSE(t.Shown("point"));
             EXPECT_FALSE(t.Shown("board-coin"));
             // The power gauge is measured by the width of its rectangle, not by a fill amount,
             // and starts empty at width 0.
             EXPECT_FLOAT_EQ(t.Component<engine::RectTransform>("boss-bar/power-back/power")->sizeDelta().x, 0.0f);
         }},
        {"boss: a hit fills and trails", [] { GameController::UpdateBossHp(0.25f); }, 0.5,
         [](LevelHudTest& t) {
             // The front bar is compared as an exact float and the trailing white one with a
             // tolerance, because the latter gets there by a tween.
             EXPECT_FLOAT_EQ(t.ImageAt("boss-bar/heath-border/heath")->fillAmount(), 0.25f);
             EXPECT_NEAR(t.ImageAt("boss-bar/heath-border/heath-white")->fillAmount(), 0.25f, 1e-4f);
         }},
        {"boss: the power gauge fills its width and flares when full",
         [] { GameController::UpdateProgressBossPower(1.0f); }, 0.6,
         [](LevelHudTest& t) {
             // A power of 1.0 corresponds to the full width of 330 units, and the flare object is
             // expected at that full value.
             EXPECT_NEAR(t.Component<engine::RectTransform>("boss-bar/power-back/power")->sizeDelta().x, 330.0f, 1e-2f);
             EXPECT_TRUE(t.Shown("boss-bar/power-back/effect-power"));
         }},
        {"boss: points during the fight change nothing", [] { GameController::UpdatePoint(1, std::nullopt, 1); }, 0.6,
         [](LevelHudTest& t) { EXPECT_EQ(t.TextAt("point/text_process")->text(), "1/2"); }},
        {"boss: the warning plays once and hides", [] { GameController::ActiveWarningBoss(true); }, 1.6,
         [](LevelHudTest& t) { EXPECT_FALSE(t.Shown("warning-boss")); }},
        {"boss: hidden again", [] { GameController::HideUIBoss(); }, 0.1,
         [](LevelHudTest& t) {
             // Hiding the boss bar does not bring the point counter back, so both stay hidden from
             // here on.
             EXPECT_FALSE(t.Shown("boss-bar"));
             EXPECT_FALSE(t.Shown("point"));
         }},
        {"exit: the skip button is disabled and grey",
         [] {
             GameController::DoorWin({0, 0}, {1, 0});
         },
         0.1,
         [](LevelHudTest& t) {
             // Two things are checked because they are separate: the button must refuse input, and
             // its image must carry the grey material that tells the player so.
             auto* skip = t.Component<engine::Button>("panel-pause/button-skip");
             EXPECT_FALSE(skip->interactable());
             EXPECT_EQ(skip->GetComponent<engine::Image>()->material(), "grayscale");
         }},
        {"heal-on-kill badge pops and rests at scale 0",
         [] { ChallengeController::onActiveBoosterHealOnKillEvent.Invoke(true); }, 0.6,
         [](LevelHudTest& t) {
             // The badge stays active after its pop and is out of sight only through its scale of
             // 0, so a test for activity alone would call it visible.
             EXPECT_TRUE(t.Shown("boost-heal-on-kill"));
             EXPECT_NEAR(t.At("boost-heal-on-kill")->transform().localScale().x, 0.0f, 1e-4f);
         }},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, which is needed because the checks are lambdas far
        // away from this loop.
        SCOPED_TRACE(c.what);
        c.raise();
        harness.Step(c.wait);
        c.check(*this);
    }
    EXPECT_NO_ERRORS();
}

TEST_F(LevelHudTest, ALevelWithoutPointsReadsFullAndATruncatedHealOfNothingIsNoHit) {
    ASSERT_TRUE(OpenLevel());
    // Announces a level with no points at all. Zero of zero has no ratio, and the expected outcome
    // is a full bar with the text "0/0".
    GameController::initUIEvent.Invoke(0);
    harness.Step(0.6);
    EXPECT_EQ(TextAt("point/text_process")->text(), "0/0");
    EXPECT_FLOAT_EQ(ImageAt("point/progress/progress-value")->fillAmount(), 1.0f);

    // Brings health from 100 down to 50, so that the heals below have room to count. The step lets
    // the hit's animation end first.
    GameController::UpdateHealth(-50, "5-object-boss-1", "boss");
    harness.Step(0.5);
    int healthEvents = 0;
    // Registered after the hit, so the counter sees the heals alone. It is captured by reference
    // and must outlive the callback's use within this test.
    GameController::updateHealthEvent.AddCallback(listener(), [&](float, bool) { ++healthEvents; });
    ChallengeController::onUpdateBoosterHealEvent.Invoke(true, 0.5f);  // 0.5 % of 100 truncates to 0
    EXPECT_EQ(healthEvents, 0);
    EXPECT_EQ(MainModel::health, 50);
    // 20 percent of 100 is 20, so health goes from 50 to 70 and exactly one event is raised.
    ChallengeController::onUpdateBoosterHealEvent.Invoke(true, 20.0f);
    EXPECT_EQ(healthEvents, 1);
    EXPECT_EQ(MainModel::health, 70);
}

TEST_F(LevelHudTest, AHitShakesThePlayerBarAndAHealDoesNot) {
    ASSERT_TRUE(OpenLevel());
    InGamePlayerBar* bar = scene()->m_playerBar.Get();
    ASSERT_NE(bar, nullptr);
    // With an empty shake list there would be nothing to move, so the test insists on at least one
    // entry before it judges the shake.
    ASSERT_FALSE(bar->m_shakeList.empty());
    GameController::UpdateHealth(-20, "5-object-boss-1", "boss");
    // Read without a step in between: the sequence must exist as soon as the hit has been raised.
    EXPECT_NE(bar->shakeSequence(), nullptr);
    // The shake has to be over and its pointer null before the heal. Otherwise the null check
    // after the heal could not tell a new shake from the old one.
    harness.Step(1.0);
    ASSERT_EQ(bar->shakeSequence(), nullptr);
    GameController::UpdateHealth(10, "", "");
    EXPECT_EQ(bar->shakeSequence(), nullptr);
    harness.Step(0.5);
    // 100 - 20 + 10 = 90, so the trailing bar settles at 0.9 after a heal too.
    EXPECT_NEAR(ImageAt("player-bar/health-back/health-white")->fillAmount(), 0.9f, 1e-4f);
}

TEST_F(LevelHudTest, AFlyInStartedWhileAnotherRunsLandsTheFirstOne) {
    ASSERT_TRUE(OpenLevel());
    MainModel::totalHeart = 5;
    engine::GameObject* item = At("player-bar/item-heart");
    const Vector3 rest = item->transform().localPosition();
    // The event is raised directly with a start position, which makes the heart fly in; the
    // displayed number changes when the flight lands and not at the call.
    MainController::updateHeartEvent.Invoke(6, Vector3{4, 1, 0});
    harness.Step(0.4);
    MainController::updateHeartEvent.Invoke(7, Vector3{-4, 2, 0});
    // The first flight ended at once: its value is shown.
    EXPECT_EQ(TextAt("player-bar/heart-value/lb-heart-value")->text(), "6");
    // Covers the whole flight, which is appearing, flying and vanishing, plus a small margin so
    // that the last step is certainly past its end.
    harness.Step(GamePlayScene::FLY_APPEAR_TIME + GamePlayScene::FLY_TIME + GamePlayScene::FLY_VANISH_TIME + 0.05);
    EXPECT_EQ(TextAt("player-bar/heart-value/lb-heart-value")->text(), "7");
    EXPECT_FALSE(item->activeSelf());
    (void)rest;

    // A treasure key still flying lands in its slot before the next one starts.
    GameController::updateTreasureKeyEvent.Invoke(1, Vector3{3, 0, 0}, 1);
    // The slot stays empty while the key is in the air, which proves that the icon is set by the
    // landing.
    EXPECT_EQ(ImageAt("treasure-keys/keys/key-1")->sprite(), "key-empty");
    harness.Step(0.3);
    GameController::updateTreasureKeyEvent.Invoke(2, Vector3{3, 0, 0}, -1);
    EXPECT_EQ(ImageAt("treasure-keys/keys/key-1")->sprite(), "icon-key");
    EXPECT_EQ(ImageAt("treasure-keys/keys/key-2")->sprite(), "key-empty");
    // The vanish time is left out on purpose of the check: the second slot must already be full
    // when the key arrives, before its copy has faded.
    harness.Step(GamePlayScene::FLY_APPEAR_TIME + GamePlayScene::FLY_TIME + 0.05);
    EXPECT_EQ(ImageAt("treasure-keys/keys/key-2")->sprite(), "icon-key");

    // Boss hits in a row leave the bar border where it rests.
    GameController::ActiveBoss(nullptr, false);
    auto* border = Component<engine::RectTransform>("boss-bar/heath-border");
    // The resting position is taken before the first hit, since reading it during a shake would
    // give a displaced one.
    const engine::Vector2 home = border->anchoredPosition();
    for (int hit = 0; hit < 5; ++hit) {
        // The values run 1.0, 0.9, 0.8, 0.7 and 0.6 with a tenth of a second between them, so that
        // hits follow each other closely. A shake that took its start from a displaced border
        // would drift away from home.
        GameController::UpdateBossHp(1.0f - 0.1f * hit);
        harness.Step(0.1);
    }
    harness.Step(0.5);
    EXPECT_NEAR(border->anchoredPosition().x, home.x, 1e-3f);
    EXPECT_NEAR(border->anchoredPosition().y, home.y, 1e-3f);
    EXPECT_NO_ERRORS();
}

TEST_F(LevelHudTest, WithAPointTargetSetAPointFliesToItBeforeTheCounterCounts) {
    ASSERT_TRUE(OpenLevel());
    engine::GameObject* point = At("point");
    // A static reference on the scene class: while it is set, a point with a position flies to
    // this icon. It is reset further down to get the direct path.
    GamePlayScene::pointTarget = At("point/icon")->transform();
    const int children = point->transform().childCount();
    GameController::UpdatePoint(1, Vector3{2, 1, 0}, 1);
    EXPECT_EQ(point->transform().childCount(), children + 1);  // the flying copy
    // Stops a tenth of a second before the landing, where the text must still be the old one. The
    // next step of 0.15 ends 0.05 past it.
    harness.Step(GamePlayScene::FLY_TIME - 0.1);
    EXPECT_EQ(TextAt("point/text_process")->text(), "0/2");
    harness.Step(0.15);
    EXPECT_EQ(TextAt("point/text_process")->text(), "1/2");
    harness.Step(GamePlayScene::FLY_VANISH_TIME + 0.05);
    EXPECT_EQ(point->transform().childCount(), children);  // the copy is gone

    // Without a target the counter counts at once, as every raiser of the normal mode does.
    GamePlayScene::pointTarget.Reset();
    GameController::UpdatePoint(1, Vector3{2, 1, 0}, 1);
    EXPECT_EQ(TextAt("point/text_process")->text(), "2/2");
    EXPECT_NO_ERRORS();
}

TEST_F(LevelHudTest, ASpinPickedUpWithTheAutoOfferOpensTheSpinPanelAndTheItemFliesIntoTheButton) {
    ASSERT_TRUE(OpenLevel());
    // This flag makes a picked-up spin open the panel by itself. It must be set before the event,
    // which is where the decision is taken.
    RemoteConfig::showSpinInGameAuto = true;
    engine::GameObject* item = At("button-spin/item-spin");
    ASSERT_NE(item, nullptr);
    GameController::UpdateSpinQuantityIngame(1, Vector3{2, 0, 0});
    EXPECT_TRUE(Shown("panel-spin"));
    EXPECT_TRUE(MainModel::paused);
    EXPECT_TRUE(scene()->spinShown());
    EXPECT_TRUE(item->activeSelf());
    // The panel has paused the level: the item's flight runs on real time, the button's slide
    // on game time, so it waits for the panel to close.
    harness.Step(GamePlayScene::SPIN_BUTTON_SLIDE_TIME + 0.05);
    // The item is hidden and hangs under the button again, so its flight has finished although the
    // level stands still.
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(item->transform().parent(), &At("button-spin")->transform());
    EXPECT_FLOAT_EQ(Component<engine::RectTransform>("button-spin")->anchoredPosition().x,
                    GamePlayScene::SPIN_BUTTON_START.x);
    GameController::PauseAllProcessGame(false);
    // The same wait as before, this time with game time running, and now the button does reach its
    // place.
    harness.Step(GamePlayScene::SPIN_BUTTON_SLIDE_TIME + 0.05);
    EXPECT_NEAR(Component<engine::RectTransform>("button-spin")->anchoredPosition().x, GamePlayScene::SPIN_BUTTON_X,
                1e-3f);
}

// ---- The revive offer after a restart --------------------------------------------------------

TEST_F(LevelHudTest, AfterARestartFromThePauseMenuADeathWithNoHeartGetsTheReviveOffer) {
    // Needed because the restart loads the level scene again while the test runs; it is added
    // before the first level opens.
    AddSceneLoader();
    ASSERT_TRUE(OpenLevel());
    const std::string panel = Hud() + "panel-pause/";
    ASSERT_EQ(engine::EventSystem::Press(Hud() + "button-pause"), engine::PressResult::Clicked);
    harness.Frames(1);
    ASSERT_EQ(engine::EventSystem::Press(panel + "button-restart"), engine::PressResult::Clicked);
    EXPECT_TRUE(MainModel::canRivive);  // no offer while the menu's restart is under way

    // The scene closes and the level scene is loaded again.
    ASSERT_TRUE(WaitForLevelAgain());
    // The fresh level has cleared the flag. A death may raise the offer only while it is false, so
    // a value left over from the restart would suppress it.
    EXPECT_FALSE(MainModel::canRivive);

    MainModel::totalHeart = 0;
    // The damage is far larger than the health left, and the result is held at 0 instead of going
    // negative.
    GameController::UpdateHealth(-1000, "5-object-boss-1", "boss");
    EXPECT_EQ(MainModel::health, 0);
    GameController::RestartLevel();  // the end of the player's death sequence
    engine::GameObject* revive = At("panel-revive");
    ASSERT_NE(revive, nullptr);
    EXPECT_TRUE(revive->activeSelf());
    // No time has been stepped since the panel opened, so the countdown must still hold its full
    // value.
    EXPECT_EQ(revive->GetComponent<PanelRivive>()->remaining(), MainModel::S_TIME_RIVIVE);
}

// ---- Offline ---------------------------------------------------------------------------------

// Past the no-internet level, losing the network freezes the level behind the HUD's panel, which
// lies over every other panel (the pause menu too); the network back, both go.
TEST_F(LevelHudTest, OfflinePastTheNoInternetLevelTheHudShowsItsPanelOverTheFrozenLevel) {
    ASSERT_TRUE(OpenLevel());
    engine::GameObject* panel = At("panel-no-internet");
    ASSERT_NE(panel, nullptr);
    // Sets the limit one below the current map level, which puts this level past it. The network
    // is still there, so the panel must stay away.
    RemoteConfig::levelShowNoInternet = MainModel::mapLevel - 1;
    harness.Frames(1);
    EXPECT_FALSE(Shown("panel-no-internet/content"));
    EXPECT_FALSE(Shown("panel-no-internet/mask"));

    engine::Application::internetReachability = engine::NetworkReachability::NotReachable;
    harness.Frames(1);
    EXPECT_TRUE(Shown("panel-no-internet/content"));
    EXPECT_TRUE(Shown("panel-no-internet/mask"));
    // A time scale of 0 is what freezes the level. The panel must still react under it, since the
    // next frame has to undo it.
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    const engine::Transform& canvas = *panel->transform().parent();
    // Later siblings are drawn over earlier ones, so being the last child of the canvas is what
    // puts the panel on top.
    EXPECT_EQ(canvas.GetChild(canvas.childCount() - 1), &panel->transform()) << "drawn last";

    engine::Application::internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    harness.Frames(1);
    EXPECT_FALSE(Shown("panel-no-internet/content"));
    EXPECT_FALSE(Shown("panel-no-internet/mask"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}
