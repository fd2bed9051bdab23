#include <functional>
#include <string>
#include <vector>

#include "AutoFireLevelFixture.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/core/GameController.h"
#include "game/core/InputController.h"
#include "game/frame/MainController.h"
#include "game/frame/RemoteConfig.h"
#include "game/modes/play/BoosterCollectedView.h"
#include "game/modes/play/ItemBoosterCollected.h"
#include "game/modes/play/PanelWarningQuitLevel.h"
#include "game/modes/play/PlayerHealthUI.h"
#include "game/modes/play/RoomClearEffect.h"
#include "tests/game/frame/UiLayoutChecks.h"

using namespace game;

namespace {

/// The HUD pieces of a shipped auto-fire room: the room label, the collected boosters, the
/// player's health bar, the room-clear banner and the quit warning of the pause menu.
class AutoFireHudTest : public AutoFireLevelFixture {
protected:
    // As the running game has it: the canvases drawn and laid out, presses and keys reaching them.
    void SetUp() override {
        AutoFireLevelFixture::SetUp();
        engine::RenderModule::Install();
        engine::UiModule::Install();
        engine::InputModule::Install();
    }
    void TearDown() override {
        RemoteConfig::costCoinAutoFire = -1;
        AutoFireLevelFixture::TearDown();
    }

public:
    std::string RoomLabel() const {
        engine::GameObject* label = Find(Room(AutoFireModel::GetMapLevelPath()) + "room-label");
        auto* text = label ? label->GetComponent<engine::TextMesh>() : nullptr;
        return text ? text->text() : "<no room label>";
    }
    /// The collected list as shown: "kind x count" per entry, in order; empty while hidden.
    std::vector<std::string> Collected() const {
        std::vector<std::string> shown;
        engine::GameObject* content = Find(Hud() + "booster-collected/content");
        if (!content || !content->activeInHierarchy()) return shown;
        for (auto* item : content->GetComponentsInChildren<ItemBoosterCollected>()) {
            shown.push_back(std::to_string(static_cast<int>(item->m_boosterType)) + " x " +
                            item->m_quantityText->text());
        }
        return shown;
    }
    PlayerHealthUI* healthBar() const { return At<PlayerHealthUI>("level-root/mode-auto-fire/player-health"); }
    float Width(const char* bar) const {
        auto* renderer = At<engine::SpriteRenderer>(std::string("level-root/mode-auto-fire/player-health/bar/") + bar);
        return renderer && renderer->enabled() ? renderer->size().x : 0.0f;
    }
    RoomClearEffect* banner() const { return At<RoomClearEffect>(Hud() + "room-clear"); }
    std::string BannerText() const { return At<engine::Text>(Hud() + "room-clear/text")->text(); }
    float BannerAlpha() const { return At<engine::CanvasGroup>(Hud() + "room-clear")->alpha(); }
    PanelWarningQuitLevel* warning() const { return At<PanelWarningQuitLevel>(Hud() + "panel-warning-quit-level"); }
    bool WarningShown() const { return Shown("panel-warning-quit-level/panel"); }
    /// The on-screen controls a finger can press now.
    std::vector<engine::GameObject*> Pressable() const {
        engine::GameObject* input = Find("input");
        return input ? game_tests::PressableUnder(*input) : std::vector<engine::GameObject*>{};
    }
    std::string WarningText() const { return At<engine::Text>(Hud() + "panel-warning-quit-level/panel/text")->text(); }
};

// The label of each room names its place in the world, and the next room's label follows.
TEST_F(AutoFireHudTest, TheRoomLabelShowsTheRoomAndTheWorldsRoomCount) {
    const size_t rooms = AutoFireModel::GetWorldData(0).levelPaths.size();
    ASSERT_GE(rooms, 3u);
    for (int room : {0, 2}) {
        SCOPED_TRACE(room);
        AutoFireModel::currentLevelIndex = room;
        ASSERT_TRUE(OpenLevel());
        EXPECT_EQ(RoomLabel(), "Area: " + std::to_string(room + 1) + "/" + std::to_string(rooms));
        engine::SceneLoader::LoadSceneNow("Level");
    }
}

// With no Bullet or Stats gain the list is hidden; a first gain adds its entry, a repeat counts
// on, healing is not listed, and the next room lists the run's gains in the order first gained.
TEST_F(AutoFireHudTest, TheCollectedBoostersListTheRunsGainsInTheOrderFirstGained) {
    ASSERT_TRUE(OpenLevel());
    EXPECT_TRUE(Collected().empty());
    AutoFireController::UpdateBoosterEffect({{BoosterType::HealFull, 1}});
    EXPECT_TRUE(Collected().empty()) << "healing is not counted";
    AutoFireController::UpdateBoosterEffect({{BoosterType::Critical, 5}});
    EXPECT_EQ(Collected(), (std::vector<std::string>{"14 x 1"}));
    AutoFireController::UpdateBoosterEffect({{BoosterType::Critical, 5}, {BoosterType::DamageUp, 10}});
    EXPECT_EQ(Collected(), (std::vector<std::string>{"14 x 2", "0 x 1"}));

    // The next room: the list is made again from the run's counts, in the same order.
    AutoFireModel::NextLevel();
    engine::SceneLoader::LoadSceneNow("Level");
    ASSERT_TRUE(WaitForReady());
    EXPECT_EQ(Collected(), (std::vector<std::string>{"14 x 2", "0 x 1"}));
    const auto& items = At<BoosterCollectedView>(Hud() + "booster-collected")->items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->m_icon->sprite(), AutoFireModel::GetBoosterData(BoosterType::Critical).sprite);
}

// The bar beside the player shows the health as a number and a fraction of a full bar; the
// trail follows a hit after its delay; an empty bar is not drawn at the sprite's own size; the
// bar hides while the player is stopped and keeps beside him as he moves.
TEST_F(AutoFireHudTest, ThePlayerHealthBarFollowsHealthAndThePlayer) {
    MainModel::maxHealth = 200;
    ASSERT_TRUE(OpenLevel());
    PlayerHealthUI* bar = healthBar();
    ASSERT_NE(bar, nullptr);
    MainModel::health = 150;
    GameController::updateHealthEvent.Invoke(0.75f, false);
    EXPECT_EQ(At<engine::TextMesh>("level-root/mode-auto-fire/player-health/bar/text")->text(), "150");
    EXPECT_FLOAT_EQ(Width("green"), 0.75f);
    EXPECT_GT(Width("white"), 0.75f) << "the trail waits before it follows";
    harness.Step(PlayerHealthUI::TRAIL_DELAY + PlayerHealthUI::TRAIL_TIME + 0.1);
    EXPECT_NEAR(Width("white"), 0.75f, 1e-4);

    MainModel::health = 0;
    GameController::updateHealthEvent.Invoke(0.0f, false);
    EXPECT_EQ(Width("green"), 0.0f) << "an empty bar draws nothing";

    GameController::StopPlayer(false);
    ASSERT_NE(bar->m_healthBarObject.Get(), nullptr);
    EXPECT_FALSE(bar->m_healthBarObject->activeInHierarchy());
    GameController::ResumePlayer();
    EXPECT_TRUE(bar->m_healthBarObject->activeInHierarchy());

    Player* hero = player();
    ASSERT_NE(hero, nullptr);
    hero->transform().SetPosition(hero->transform().position() + engine::Vector3{3.0f, 0.5f, 0.0f});
    harness.Frames(2);
    const engine::Vector3 gap = bar->transform().position() - hero->transform().position();
    EXPECT_NEAR(gap.x, bar->m_offset.x, 1e-3);
    EXPECT_NEAR(gap.y, bar->m_offset.y, 1e-3);
}

// The banner says which kind of room was cleared, is gone after 3 s, and a banner asked while
// one plays starts again with the new text and its full length.
TEST_F(AutoFireHudTest, TheRoomClearBannerPlaysOnceAndRestartsWhenAskedAgain) {
    ASSERT_TRUE(OpenLevel());
    ASSERT_NE(banner(), nullptr);
    EXPECT_EQ(BannerAlpha(), 0.0f);
    EXPECT_FALSE(At<engine::CanvasGroup>(Hud() + "room-clear")->blocksRaycasts());
    AutoFireController::ShowRoomClear(false);
    EXPECT_EQ(BannerText(), "Room cleared!");
    harness.Step(1.5);
    EXPECT_EQ(BannerAlpha(), 1.0f);
    AutoFireController::ShowRoomClear(true);
    EXPECT_EQ(BannerText(), "Boss cleared!");
    harness.Step(2.5);
    EXPECT_TRUE(banner()->playing()) << "restarted: 3 s from the second call";
    EXPECT_GT(BannerAlpha(), 0.0f);
    harness.Step(0.7);
    EXPECT_FALSE(banner()->playing());
    EXPECT_EQ(BannerAlpha(), 0.0f);
    EXPECT_FALSE(At<engine::CanvasGroup>(Hud() + "room-clear")->blocksRaycasts());
}

// The pause menu's home button opens the warning, whose text follows the replay price at the
// moment it opens; staying closes it, quitting leaves with no result, no revive offer and no
// coins kept.
TEST_F(AutoFireHudTest, TheQuitWarningTellsTheReplayPriceAndQuittingForfeitsTheRun) {
    AddSceneLoader();
    ASSERT_TRUE(OpenLevel());
    struct Case {
        int price;
        std::string text;
    };
    const Case cases[] = {
        {50, "If you exit now, you'll have to <b>restart from the beginning and pay:</b>\n\n50 coins"},
        {0, "If you exit now, you'll have to <b>restart from the beginning</b> and pay:\n\nWatch ad to replay"},
        {-1,
         "Your progress <b>will not be saved</b>, and you'll have to <b>start over from the beginning</b> if "
         "you return."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        RemoteConfig::costCoinAutoFire = c.price;
        autoFire()->ShowPanelPauseOnclick();
        ASSERT_EQ(engine::EventSystem::Press(Hud() + "panel-pause/button-home"), engine::PressResult::Clicked);
        EXPECT_TRUE(WarningShown());
        EXPECT_EQ(WarningText(), c.text);
        ASSERT_EQ(engine::EventSystem::Press(Hud() + "panel-warning-quit-level/panel/button-close"),
                  engine::PressResult::Clicked);
        EXPECT_FALSE(WarningShown());
        EXPECT_NE(MainModel::levelResult, std::nullopt) << "staying keeps the run";
        Find(Hud() + "panel-pause")->SetActive(false);
        harness.Frames(1);
    }

    std::vector<QuitGameReason> quits;
    GameController::quitEvent.AddCallback(
        static_cast<engine::Object*>(nullptr),
        std::function<void(QuitGameReason)>([&quits](QuitGameReason reason) { quits.push_back(reason); }));
    GameController::UpdateCoin(7);
    ASSERT_EQ(MainModel::levelCoin, 7);
    MainModel::canRivive = false;
    autoFire()->ShowPanelPauseOnclick();
    ASSERT_EQ(engine::EventSystem::Press(Hud() + "panel-pause/button-home"), engine::PressResult::Clicked);
    ASSERT_EQ(engine::EventSystem::Press(Hud() + "panel-warning-quit-level/panel/button-home"),
              engine::PressResult::Clicked);
    EXPECT_EQ(quits, (std::vector<QuitGameReason>{QuitGameReason::Back}));
    EXPECT_EQ(MainModel::levelResult, std::nullopt);
    EXPECT_EQ(MainModel::levelCoin, 0) << "the warning said the run is not kept";
    EXPECT_TRUE(MainModel::canRivive);
    EXPECT_FALSE(WarningShown());
    GameController::quitEvent.Clear();
}

// The texts the new HUD pieces draw stand clear of every other text of the HUD and the controls
// and stand out from what lies behind them: the collected list with several entries, the
// banner at full size, the quit warning over the pause menu with its longest text.
TEST_F(AutoFireHudTest, TheHudPiecesDrawNoTextOverAnotherAndEveryTextReads) {
    struct State {
        const char* what;
        std::function<void(AutoFireHudTest&)> enter;
    };
    const State states[] = {
        {"the collected boosters",
         [](AutoFireHudTest&) {
             for (BoosterType kind : {BoosterType::DamageUp, BoosterType::Critical, BoosterType::HeadShot,
                                      BoosterType::ChainShot, BoosterType::BouncyWall, BoosterType::HomingShot})
                 AutoFireController::UpdateBoosterEffect({{kind, 1}});
         }},
        {"the room-clear banner", [](AutoFireHudTest&) { AutoFireController::ShowRoomClear(true); }},
        {"the quit warning",
         [](AutoFireHudTest& t) {
             RemoteConfig::costCoinAutoFire = -1;
             t.autoFire()->ShowPanelPauseOnclick();
             t.warning()->OpenOnClick();
         }},
    };
    for (const State& state : states) {
        SCOPED_TRACE(state.what);
        ASSERT_TRUE(OpenLevel());
        harness.Step(1.0);
        state.enter(*this);
        harness.Step(1.2);
        const engine::Transform& canvas = Find("level-root/mode-auto-fire/canvas")->transform();
        const engine::Transform& controls = Find("input")->transform();
        for (const std::string& pair : game_tests::TextOverlapsIn({&controls, &canvas}))
            ADD_FAILURE() << "drawn over each other: " << pair;
        std::vector<game_tests::Drawn> drawn;
        game_tests::CollectDrawn(controls, "input", drawn);
        game_tests::CollectDrawn(canvas, "canvas", drawn);
        for (const std::string& text : game_tests::LowContrastTexts(drawn, engine::Camera::main()->backgroundColor()))
            ADD_FAILURE() << "hard to read: " << text;
        engine::SceneLoader::LoadSceneNow("Level");
    }
}

// A room plays the player's own character: its gun fires the player's weapon whoever wears it
// and the HUD keeps the player's portrait. The team swap buttons, which would name a weapon the
// gun does not fire, are hidden with both swap flags off, also after a team is tried in the room.
TEST_F(AutoFireHudTest, ARoomShowsNoTeamSwap) {
    MainModel::SaveMapLevel(4);  // past the first level, where the swap is hidden anyway
    MainModel::m_currentTeam = 1;
    ASSERT_TRUE(OpenLevel());
    GameController::ReadyPlay();
    harness.Frames(3);
    const InputController* input = engine::GameObject::FindObjectOfType<InputController>();
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(input->m_panel->activeInHierarchy()) << "the controls are shown";
    engine::Transform* team = input->m_panel->transform().Find("team");
    ASSERT_NE(team, nullptr);
    EXPECT_FALSE(team->gameObject().activeInHierarchy());
    EXPECT_FALSE(MainModel::buttonSwap1 || MainModel::buttonSwap2);
    for (engine::GameObject* control : Pressable()) {
        EXPECT_FALSE(control->transform().IsChildOf(*team)) << control->name << " can be pressed";
    }
    MainController::TryTeam(2);
    harness.Frames(1);
    EXPECT_FALSE(team->gameObject().activeInHierarchy()) << "after a team is tried";
    EXPECT_FALSE(MainModel::buttonSwap1 || MainModel::buttonSwap2);
}

// A panel that stops play lies over every on-screen control: what a finger or the mouse finds
// first at each control's middle belongs to the panel.
TEST_F(AutoFireHudTest, APanelThatStopsPlayLiesOverEveryControl) {
    struct Panel {
        const char* what;
        const char* path;
        std::function<void(AutoFireHudTest&)> open;
    };
    const Panel panels[] = {
        {"the pause menu", "panel-pause", [](AutoFireHudTest& t) { t.autoFire()->ShowPanelPauseOnclick(); }},
        {"the quit warning", "panel-warning-quit-level/panel",
         [](AutoFireHudTest& t) {
             t.autoFire()->ShowPanelPauseOnclick();
             t.warning()->OpenOnClick();
         }},
        {"the booster reels", "panel-collect-booster",
         [](AutoFireHudTest&) { AutoFireController::ShowPopupBooster(true); }},
        {"the supply station", "panel-supply-station",
         [](AutoFireHudTest&) { GameController::ShowPopupSupplyStation(true); }},
        {"the revive offer", "panel-revive", [](AutoFireHudTest&) { GameController::reviveEvent.Invoke(10); }},
    };
    ASSERT_TRUE(OpenLevel());
    harness.Step(1.0);
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.what);
        const std::vector<engine::GameObject*> controls = Pressable();
        ASSERT_GE(controls.size(), 3u) << "the on-screen buttons";
        panel.open(*this);
        harness.Step(1.0);
        game_tests::ExpectPanelOverControls(Find(Hud() + panel.path), controls);
        engine::SceneLoader::LoadSceneNow("Level");
        ASSERT_TRUE(WaitForReady());
        harness.Step(1.0);
    }
}

}  // namespace
