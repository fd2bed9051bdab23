/*
 * Checks the order in which the static mode hubs raise their events and what a listener can
 * already see when it is called. Callbacks added through the fixture append a name to one shared
 * list, so the sequence of names after a hub call is the order of its raises. The vehicle test
 * compares whole sequences, then argument passing and raising without handlers. The auto-fire test
 * also reads the model from inside a callback, which shows whether totals change before or after
 * the event.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/frame/MainModel.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/helicopter/HelicopterController.h"
#include "game/modes/moto/MotoController.h"

using namespace game;

namespace {

// The mode hubs: what each raiser raises, in which order.
class ModeHubsTest : public ::testing::Test {
protected:
    // The harness is a member, so it exists before the listener is created here and is still there
    // when TearDown destroys it.
    void SetUp() override { listener = &engine::GameObject::Create("listener"); }
    void TearDown() override { engine::DestroyImmediate(listener); }
    template <class... A>
    void On(engine::Event<A...>& event, const std::string& name) {
        // The name is captured by copy because the callback outlives this call; the event's
        // arguments are ignored, so one helper fits events of any signature.
        event.AddCallback(listener, std::function<void(A...)>([this, name](A...) { raised.push_back(name); }));
    }

    engine::Harness harness;
    engine::GameObject* listener = nullptr;
    std::vector<std::string> raised;
};

}  // namespace

TEST_F(ModeHubsTest, TheVehicleHubsKillMonstersBeforeBulletsAndFinishLast) {
    On(MotoController::onKillMonsterEvent, "moto-kill");
    On(MotoController::onKillBulletEvent, "moto-bullet");
    On(MotoController::onFinishEvent, "moto-finish");
    On(MotoController::onStopAllMonsterEvent, "moto-stop");
    On(HelicopterController::onKillMonsterEvent, "heli-kill");
    On(HelicopterController::onKillBulletEvent, "heli-bullet");
    On(HelicopterController::onFinishEvent, "heli-finish");
    On(HelicopterController::onStopAllMonsterEvent, "heli-stop");
    // Finish gives kill, bullet, finish; StopAllMonster gives stop, bullet; the last call gives
    // kill, bullet. Those seven names in a row are the expected list.
    MotoController::Finish();
    MotoController::StopAllMonster();
    MotoController::KillAllMonsterAndBullet();
    EXPECT_EQ(raised, (std::vector<std::string>{"moto-kill", "moto-bullet", "moto-finish", "moto-stop", "moto-bullet",
                                                "moto-kill", "moto-bullet"}));
    raised.clear();
    HelicopterController::Finish();
    HelicopterController::StopAllMonster();
    HelicopterController::KillAllMonsterAndBullet();
    EXPECT_EQ(raised, (std::vector<std::string>{"heli-kill", "heli-bullet", "heli-finish", "heli-stop", "heli-bullet",
                                                "heli-kill", "heli-bullet"}));

    // Plain raisers pass their arguments on; raising with no handler does nothing.
    float offset = 0;
    // The lambda writes to a local by reference, so it must not be called after this test returns.
    MotoController::onDistanceCameraEvent.AddCallback(listener,
                                                      std::function<void(float)>([&](float x) { offset = x; }));
    MotoController::DistanceCamera(2.5f);
    EXPECT_FLOAT_EQ(offset, 2.5f);
    bool paused = false;
    HelicopterController::onPauseTimePlay.AddCallback(listener, std::function<void(bool)>([&](bool p) { paused = p; }));
    HelicopterController::PauseTimePlay(true);
    EXPECT_TRUE(paused);
    engine::DestroyImmediate(listener);
    // TearDown destroys whatever listener points to, so the destroyed object is replaced at once.
    listener = &engine::GameObject::Create("listener");
    MotoController::Begin();
    HelicopterController::Init();
    HelicopterController::UpdateLaserGun({1, 2, 0}, 180.0f);
}

TEST_F(ModeHubsTest, AutoFireBoostersReachTheModelBeforeTheirListeners) {
    // Starts at a value no gain here produces, so a callback that never ran can't pass as a total.
    float seenDamage = -1;
    AutoFireController::OnUpdateBoosterEffect.AddCallback(
        listener, std::function<void(const AutoFireController::BoosterValues&)>([&](const auto&) {
            raised.push_back("effect");
            seenDamage = AutoFireModel::GetBooster(BoosterType::MultiShot);
        }));
    On(AutoFireController::OnNewBoosterCollectedDisplay, "new");
    // Two kinds in one map give a single "new", and it comes ahead of "effect".
    AutoFireController::UpdateBoosterEffect({{BoosterType::MultiShot, 1.0f}, {BoosterType::Heal20, 20.0f}});
    EXPECT_EQ(raised, (std::vector<std::string>{"new", "effect"}));
    EXPECT_FLOAT_EQ(seenDamage, 1.0f) << "totals are updated when listeners hear it";
    raised.clear();
    AutoFireController::UpdateBoosterEffect({});
    EXPECT_EQ(raised, (std::vector<std::string>{"effect"})) << "an empty map is still announced";
    // The list was not cleared after the empty map, so the first "effect" is from that call and
    // the second from this one.
    AutoFireController::UpdateBoosterEffect({{BoosterType::MultiShot, 1.0f}});
    EXPECT_EQ(raised, (std::vector<std::string>{"effect", "effect"})) << "a second gain is not new";
}
