#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/core/GameController.h"
#include "game/core/InputController.h"
#include "game/core/Player.h"
#include "game/frame/BoostOffer.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "tests/game/core/LevelSceneFixture.h"
#include "tests/game/frame/UiLayoutChecks.h"

using namespace game;
using game_tests::Drawn;
using game_tests::ScreenBox;

namespace {

// A boss's boost offer as it hands it to the hub: an engine object that is also the record.
template <BoostOffer::Kind KIND>
struct Offer final : BoostOffer, engine::Object {
    Offer(int price, int ratio) {
        this->kind = KIND;
        this->price = price;
        this->ratio = ratio;
        this->active = true;
    }
};

/// The common screen shapes of phones: 16:9, 19.5:9, 4:3 and a square.
struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape SHAPES[] = {{"16:9", 1280, 720}, {"19.5:9", 1560, 720}, {"4:3", 960, 720}, {"1:1", 800, 800}};

ScreenBox WorldToScreen(const engine::Camera& camera, engine::Vector2 min, engine::Vector2 max) {
    const engine::Vector3 a = camera.WorldToScreenPoint({min.x, min.y, 0});
    const engine::Vector3 b = camera.WorldToScreenPoint({max.x, max.y, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

class HudLayoutTest : public LevelSceneFixture {
protected:
    void SetUp() override {
        LevelSceneFixture::SetUp();
        PlayAsTheGameDoes();
    }
    void TearDown() override {
        engine::Device::screenWidth = 1280;
        engine::Device::screenHeight = 720;
        LevelSceneFixture::TearDown();
    }
    void UseScreen(const Shape& shape) {
        engine::Device::screenWidth = shape.width;
        engine::Device::screenHeight = shape.height;
        engine::Device::safeArea = {0, 0, shape.width, shape.height};
    }

public:
    Offer<BoostOffer::Kind::Damage> damage{1500, 2};
    Offer<BoostOffer::Kind::Health> health{300, 2};
    const engine::Transform& Canvas() const { return *scene()->transform().Find("canvas"); }
    const engine::Transform& Controls() const { return engine::GameObject::Find("input")->transform(); }
    void Show(const std::string& path, bool shown) {
        scene()->transform().Find("canvas/" + path)->gameObject().SetActive(shown);
    }
    /// Every text of the controls and the HUD, drawn in that order.
    std::vector<std::string> Overlaps() const { return game_tests::TextOverlapsIn({&Controls(), &Canvas()}); }
    /// Texts of the controls and the HUD that hardly stand out from the pictures behind them
    /// (or from the sky the level camera clears to).
    std::vector<std::string> LowContrast() const {
        std::vector<Drawn> drawn;
        game_tests::CollectDrawn(Controls(), "input", drawn);
        game_tests::CollectDrawn(Canvas(), "canvas", drawn);
        return game_tests::LowContrastTexts(drawn, engine::Camera::main()->backgroundColor());
    }
    /// What the controls draw, in screen pixels.
    std::vector<Drawn> ControlsDrawn() const {
        std::vector<Drawn> drawn;
        game_tests::CollectDrawn(Controls(), "input", drawn);
        return drawn;
    }
    /// The controls a finger can press.
    std::vector<engine::GameObject*> Pressable() const { return game_tests::PressableUnder(Controls().gameObject()); }
    Player& ThePlayer() const { return *engine::GameObject::FindObjectOfType<Player>(); }
};

}  // namespace

// Every text the first level draws (the HUD in each of its states and panels, and the controls'
// key names and counts) stands clear of every other, at each screen shape, and stands out from
// what lies behind it.
TEST_F(HudLayoutTest, NoTextIsDrawnOverAnotherOrFadesIntoItsBackgroundInAnyHudStateOrPanel) {
    struct State {
        const char* what;
        std::function<void(HudLayoutTest&)> enter;
        std::function<void(HudLayoutTest&)> leave;
    };
    const State states[] = {
        {"in play, with large counts",
         [](HudLayoutTest&) {
             GameController::UpdateCoin(199999);
             MainController::UpdateHeart(96);
             GameController::PickupKey("door-1");
             GameController::updateTreasureKeyEvent.Invoke(3, std::nullopt, 1);
             GameController::UpdateSpinQuantityIngame(1, std::nullopt);
         },
         [](HudLayoutTest&) {}},
        {"a notice",
         [](HudLayoutTest&) { MainController::noticeEvent.Invoke("No Video ads are available at the moment"); },
         [](HudLayoutTest&) {}},
        {"a boss fight with its warning",
         [](HudLayoutTest&) {
             GameController::ActiveBoss(nullptr, false);
             GameController::UpdateProgressBossPower(1.0f);
             GameController::ActiveWarningBoss(true);
         },
         [](HudLayoutTest&) {}},
        {"the boss boost offer",
         [](HudLayoutTest& t) {
             GameController::ActiveBoss(nullptr, true);
             GameController::ActiveBoostItem(&t.damage);
             GameController::ActiveBoostItem(&t.health);
             for (const char* row : {"item-damage", "item-health"}) {
                 EXPECT_TRUE(
                     t.Canvas().Find(std::string("panel-boost-items/") + row)->gameObject().activeInHierarchy());
             }
         },
         [](HudLayoutTest& t) { t.Show("panel-boost-items", false); }},
        {"the pause panel", [](HudLayoutTest& t) { t.Show("panel-pause", true); },
         [](HudLayoutTest& t) { t.Show("panel-pause", false); }},
        {"the pause panel with its switches off",
         [](HudLayoutTest& t) {
             t.Show("panel-pause", true);
             for (const char* toggle : {"music", "sound", "vibration"})
                 t.Show(std::string("panel-pause/") + toggle + "/on", false);
         },
         [](HudLayoutTest& t) { t.Show("panel-pause", false); }},
        {"the revive offer", [](HudLayoutTest&) { GameController::reviveEvent.Invoke(10); },
         [](HudLayoutTest& t) { t.Show("panel-revive", false); }},
        {"the spin panel", [](HudLayoutTest& t) { t.Show("panel-spin", true); },
         [](HudLayoutTest& t) { t.Show("panel-spin", false); }},
    };
    for (const Shape& shape : SHAPES) {
        SCOPED_TRACE(shape.name);
        UseScreen(shape);
        ASSERT_TRUE(OpenLevel());
        harness.Step(0.6);
        {
            SCOPED_TRACE("the map banner in place");
            for (const std::string& pair : Overlaps()) ADD_FAILURE() << "drawn over each other: " << pair;
        }
        harness.Step(2.5);  // the banner has left; the states below are taken at rest
        for (const State& state : states) {
            SCOPED_TRACE(state.what);
            state.enter(*this);
            harness.Step(0.6);
            for (const std::string& pair : Overlaps()) ADD_FAILURE() << "drawn over each other: " << pair;
            for (const std::string& text : LowContrast()) ADD_FAILURE() << "hard to read: " << text;
            state.leave(*this);
        }
        engine::SceneLoader::LoadSceneNow("Level");
    }
}

// In the first level, at each screen shape, nothing the controls draw (buttons, key names, the
// ammunition count) lies over the player or over the ground from him to 5 units ahead, and those
// 5 units are in view: at the start, and as he walks on through the level.
TEST_F(HudLayoutTest, TheControlsLeaveThePlayerAndTheWayAheadInViewAtEveryScreenShape) {
    for (const Shape& shape : SHAPES) {
        SCOPED_TRACE(shape.name);
        UseScreen(shape);
        ASSERT_TRUE(OpenLevel());
        harness.Step(3.0);  // the opening banner has left
        for (int stretch = 0; stretch < 4; ++stretch) {
            SCOPED_TRACE("after " + std::to_string(stretch) + " stretches of walking");
            const engine::Camera* camera = engine::Camera::main();
            ASSERT_NE(camera, nullptr);
            const engine::Bounds2D body = ThePlayer().GetComponent<engine::BoxCollider2D>()->bounds();
            const float feet = body.min().y;
            const ScreenBox player = WorldToScreen(*camera, body.min(), body.max());
            const ScreenBox ahead = WorldToScreen(*camera, {body.min().x, feet - 0.5f}, {body.max().x + 5.0f, feet});
            EXPECT_TRUE(
                (ScreenBox{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)}).Contains(ahead))
                << "the way ahead runs off the screen";
            for (const Drawn& d : ControlsDrawn()) {
                EXPECT_FALSE(d.box.Overlaps(player, 0.0f)) << d.path << " lies over the player";
                EXPECT_FALSE(d.box.Overlaps(ahead, 0.0f)) << d.path << " lies over the ground ahead";
            }
            // On to the right, jumping at the start of each stretch (onto the steps on the way).
            engine::Input::InjectKey(engine::KeyCode::RightArrow, true);
            engine::Input::InjectKey(engine::KeyCode::Space, true);
            harness.Step(0.1);
            engine::Input::InjectKey(engine::KeyCode::Space, false);
            harness.Step(1.0);
            engine::Input::InjectKey(engine::KeyCode::RightArrow, false);
            harness.Step(0.6);
        }
        engine::SceneLoader::LoadSceneNow("Level");
    }
}

// A panel that stops play lies over every control, the team's swap buttons included: what a
// finger or the mouse finds first at each control's middle is the panel.
TEST_F(HudLayoutTest, APanelThatStopsPlayLiesOverEveryControl) {
    struct Panel {
        const char* what;
        const char* path;
        std::function<void(HudLayoutTest&)> open;
    };
    const Panel panels[] = {
        {"the pause panel", "panel-pause", [](HudLayoutTest& t) { t.Show("panel-pause", true); }},
        {"the revive offer", "panel-revive", [](HudLayoutTest&) { GameController::reviveEvent.Invoke(10); }},
        {"the boss boost offer", "panel-boost-items",
         [](HudLayoutTest& t) {
             GameController::ActiveBoss(nullptr, true);
             GameController::ActiveBoostItem(&t.damage);
         }},
        {"the spin panel", "panel-spin", [](HudLayoutTest& t) { t.Show("panel-spin", true); }},
    };
    MainModel::SaveMapLevel(0);  // the second level: the team's swap buttons show
    for (const Shape& shape : SHAPES) {
        SCOPED_TRACE(shape.name);
        UseScreen(shape);
        ASSERT_TRUE(OpenLevel());
        harness.Step(3.0);
        const std::vector<engine::GameObject*> controls = Pressable();
        EXPECT_GE(controls.size(), 6u) << "the buttons and both swap buttons";
        for (const Panel& panel : panels) {
            SCOPED_TRACE(panel.what);
            panel.open(*this);
            harness.Step(0.6);
            game_tests::ExpectPanelOverControls(&Canvas().Find(panel.path)->gameObject(), controls);
            Show(panel.path, false);
            harness.Frames(1);
        }
        engine::SceneLoader::LoadSceneNow("Level");
    }
}

TEST_F(HudLayoutTest, TheCheckSeesALabelDrawnOverAnother) {
    ASSERT_TRUE(OpenLevel());
    Show("panel-pause", true);
    ASSERT_TRUE(Overlaps().empty());
    // The skip button as it was: a sprite with its own "AD" label under the button's text.
    scene()->transform().Find("canvas/panel-pause/button-skip")->GetComponent<engine::Image>()->SetSprite("button-ads");
    harness.Frames(1);
    const std::vector<std::string> found = Overlaps();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("button-skip (label 'AD')"), std::string::npos) << found[0];
    EXPECT_NE(found[0].find("button-skip/label"), std::string::npos) << found[0];
}
