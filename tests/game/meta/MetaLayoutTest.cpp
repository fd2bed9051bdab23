/*
 * Drives the home scene's popups through their visible states and fails wherever two texts overlap
 * or a text stands out too little from what is behind it. Each state is forced by writing the
 * model, the remote config or the stored settings first and then opening the popup, because the
 * popup shows what it finds there. Steps of simulated time between actions let animations finish
 * before the canvas is collected. One long test covers both screen sizes, and state carries over
 * from step to step, so the order of the blocks matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "MetaFixture.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/EventSystem.h"
#include "game/frame/GameConstant.h"
#include "game/frame/RemoteConfig.h"
#include "game/meta/PopupLuckySpin.h"
#include "game/meta/StoreListTab.h"
#include "game/meta/StoreTile.h"
#include "game/meta/WheelSpin.h"
#include "tests/game/frame/UiLayoutChecks.h"

using game::MainController;
using game::MainModel;
using game::PopupType;
using G = game::GameConstant;

namespace {

class MetaLayoutTest : public game_tests::MetaFixture {
protected:
    // GAME_SOURCE_DIR must be set in the environment, as the sprite table is read from below it. A
    // failed load is fatal, so the test body does not run without the labels.
    void SetUp() override {
        MetaFixture::SetUp();
        // The sprites' own labels count as texts.
        ASSERT_TRUE(
            engine::SpriteTable::LoadFile(std::string(std::getenv("GAME_SOURCE_DIR")) + "/content/sprites.json"));
    }
    // Collects the whole canvas, so whatever the home screen still draws around a popup is checked
    // too. Findings are non-fatal: one run reports every bad pair in every state, each traced to
    // its state by `what`.
    void ExpectReadable(const char* what) {
        SCOPED_TRACE(what);
        std::vector<game_tests::Drawn> drawn;
        game_tests::CollectDrawn(Object("canvas")->transform(), "canvas", drawn);
        for (const std::string& pair : game_tests::TextOverlaps(drawn))
            ADD_FAILURE() << "drawn over each other: " << pair;
        // Without a main camera, black serves as the ground colour.
        const engine::Color ground =
            engine::Camera::main() ? engine::Camera::main()->backgroundColor() : engine::Color::black();
        for (const std::string& text : game_tests::LowContrastTexts(drawn, ground))
            ADD_FAILURE() << "hard to read: " << text;
    }
    // Seeding twice makes the spin draw the same step count that was just read. The wheel starts
    // that many steps past the target: with 64 steps, segment 6 starts at 36 * 69 = 2484 degrees
    // and stops at 180, where segment 6 is on top.
    void Spin(int segment) {
        auto* wheel = Popup<game::PopupLuckySpin>(PopupType::LuckySpin);
        engine::Random::InitState(3);
        const int steps = game::WheelSpin::DrawSteps();
        engine::Random::InitState(3);
        wheel->m_spin->SetLocalRotationZ(game::WheelSpin::STEP_DEGREES * static_cast<float>(segment - 1 + steps));
        wheel->SpinOnclick();
        m_harness->Step(game::WheelSpin::TURN_SECONDS + 0.1);
    }
    // The wait lets the popup leave the canvas, or its texts would be collected with those of the
    // next one.
    void Close(PopupType type) {
        MainController::ClosePopup(type);
        m_harness->Step(0.4);
    }
};

// Every meta popup, in each of its states, at a wide and a narrow screen: no text is drawn
// over another.
TEST_F(MetaLayoutTest, NoTextOfAMetaPopupIsDrawnOverAnother) {
    for (const engine::Vector2 screen : {engine::Vector2{1280, 720}, engine::Vector2{960, 720}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
        engine::Device::screenWidth = static_cast<int>(screen.x);
        engine::Device::screenHeight = static_cast<int>(screen.y);
        MainModel::totalCoin = 1999999;
        MainModel::totalHeart = 99;

        MainModel::SaveMapLevel(game::RemoteConfig::levelShowDailyReward);
        MainModel::dailyRewardCount = 19;  // the coin-and-heart day of the third week
        MainModel::dailyRewardTime = 0;
        Open(PopupType::DailyReward);
        ExpectReadable("the calendar with a claim waiting");
        MainController::ClaimX2DailyReward();
        ExpectReadable("the calendar claimed");
        m_harness->Step(0.4);

        // A start time of 0 lies so far back that the countdown has run out.
        engine::SettingsStore::SetString(G::PLAYER_PREF_CHEST_START_TIME, "0");
        Open(PopupType::Chest);
        m_harness->Step(3.2);
        ExpectReadable("the chest ready");
        Close(PopupType::Chest);
        // With the start time gone the chest counts down afresh; 3725 seconds is 1 hour, 2 minutes
        // and 5 seconds, so all three parts are filled.
        engine::SettingsStore::DeleteKey(G::PLAYER_PREF_CHEST_START_TIME);
        game::RemoteConfig::chestCountDownTime = 3725;
        Open(PopupType::Chest);
        ExpectReadable("the chest counting down an hour");
        Close(PopupType::Chest);

        MainModel::spinQuatity = 5;
        // One short of the two spins that bring up the mega face, so taking the next result turns
        // the wheel over.
        MainModel::currentMegaSpin = 1;
        MainModel::isFirstMegaSpin = true;
        MainController::OpenPopup(PopupType::LuckySpin);
        m_harness->Step(0.6);
        ExpectReadable("the wheel");
        // Segment 6 pays both coins and hearts, which gives the result text an extra line.
        Spin(6);
        ExpectReadable("the coins-and-hearts result");
        Popup<game::PopupLuckySpin>(PopupType::LuckySpin)->GotOnclick();
        m_harness->Step(6.0);  // the home screen's coins have flown in
        ExpectReadable("the mega face");
        Spin(2);
        ExpectReadable("a mega result");
        Popup<game::PopupLuckySpin>(PopupType::LuckySpin)->GotOnclick();
        m_harness->Step(0.5);
        ExpectReadable("the pieces flying in");
        m_harness->Step(3.0);
        // Drops any prize weapon won earlier, including in the first screen's pass, so segment 10
        // has one left to grant.
        MainModel::unlockWeapons = {1};
        Spin(10);
        ExpectReadable("the weapon result");
        Close(PopupType::LuckySpin);

        MainModel::keyQuantity = 3;
        Open(PopupType::Treasure);
        ExpectReadable("the treasure board");
        for (int i = 1; i <= 3; ++i) {
            Press("canvas/popups/popup-treasure/panel/chests/chest-" + std::to_string(i));
            m_harness->Step(0.3);
        }
        m_harness->Step(2.5);
        ExpectReadable("the treasure board with its keys used");
        Close(PopupType::Treasure);

        // The store screens with a tile chosen (a tab's second tile; the pet's skins tab).
        MainModel::SaveMapLevel(9);
        for (const auto& [type, tab, what] : std::vector<std::tuple<PopupType, std::string, const char*>>{
                 {PopupType::Store, "popup-store/panel/tab-coin/tab", "the store with a coin skin chosen"},
                 {PopupType::Weapon, "popup-weapon/panel/tab-weapons/tab-coin-weapons", "the weapons with one chosen"},
                 {PopupType::Team, "popup-team/panel/tab-teams", "the teams with one chosen"},
                 {PopupType::Pet, "", "the pet skins"},
                 {PopupType::Shop, "", "the special shop"}}) {
            Open(type);
            m_harness->Frames(40);
            if (type == PopupType::Pet) Press("canvas/popups/popup-pet/panel/tabs/skins");
            // An empty tab path, or a list with fewer than two tiles, leaves the screen as it
            // opened.
            if (auto* list = tab.empty() ? nullptr : Object("canvas/popups/" + tab)->GetComponent<game::StoreListTab>();
                list && list->tiles().size() > 1)
                engine::EventSystem::PressObject(&list->tiles()[1]->gameObject());
            m_harness->Frames(40);
            ExpectReadable(what);
            Close(type);
        }
    }
}

}  // namespace
