#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/frame/BoostOffer.h"
#include "game/frame/MainController.h"
#include "tests/game/core/LevelSceneFixture.h"
#include "tests/game/core/TextOverlaps.h"

using namespace game;
using text_overlaps::Overlaps;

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

class HudLayoutTest : public LevelSceneFixture {
protected:
    void TearDown() override {
        engine::Device::screenWidth = 1280;
        engine::Device::screenHeight = 720;
        LevelSceneFixture::TearDown();
    }

public:
    Offer<BoostOffer::Kind::Damage> damage{1500, 2};
    Offer<BoostOffer::Kind::Health> health{300, 2};
    const engine::Transform& Canvas() const { return *scene()->transform().Find("canvas"); }
    void Show(const std::string& path, bool shown) {
        scene()->transform().Find("canvas/" + path)->gameObject().SetActive(shown);
    }
};

}  // namespace

TEST_F(HudLayoutTest, NoTextIsDrawnOverAnotherInAnyHudStateOrPanel) {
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
    for (const engine::Vector2 screen : {engine::Vector2{1280, 720}, engine::Vector2{960, 720}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
        engine::Device::screenWidth = static_cast<int>(screen.x);
        engine::Device::screenHeight = static_cast<int>(screen.y);
        ASSERT_TRUE(OpenLevel());
        harness.Step(0.6);
        {
            SCOPED_TRACE("the map banner in place");
            for (const std::string& pair : Overlaps(Canvas())) ADD_FAILURE() << "drawn over each other: " << pair;
        }
        harness.Step(2.5);  // the banner has left; the states below are taken at rest
        for (const State& state : states) {
            SCOPED_TRACE(state.what);
            state.enter(*this);
            harness.Step(0.6);
            for (const std::string& pair : Overlaps(Canvas())) ADD_FAILURE() << "drawn over each other: " << pair;
            state.leave(*this);
        }
        engine::SceneLoader::LoadSceneNow("Level");
    }
}

TEST_F(HudLayoutTest, TheCheckSeesALabelDrawnOverAnother) {
    ASSERT_TRUE(OpenLevel());
    Show("panel-pause", true);
    ASSERT_TRUE(Overlaps(Canvas()).empty());
    // The skip button as it was: a sprite with its own "AD" label under the button's text.
    scene()->transform().Find("canvas/panel-pause/button-skip")->GetComponent<engine::Image>()->SetSprite("button-ads");
    harness.Frames(1);
    const std::vector<std::string> found = Overlaps(Canvas());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("button-skip (label 'AD')"), std::string::npos) << found[0];
    EXPECT_NE(found[0].find("button-skip/label"), std::string::npos) << found[0];
}
