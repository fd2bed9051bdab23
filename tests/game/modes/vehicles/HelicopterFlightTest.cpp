#include <algorithm>
#include <cmath>

#include "VehicleTestSupport.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/CharacterController2D.h"
#include "game/core/InputController.h"
#include "game/frame/LevelResult.h"
#include "game/modes/vehicles/HelicopterPlayer.h"
#include "game/modes/vehicles/ObjectLineLaserGun.h"

using namespace game;
using namespace vehicles_test;

namespace {

/// The shipped helicopter carrying the shipped player, on a short path: 6 units right, then 8
/// up (14 in all) in 2 s, shown as 2 s of flight at speed 7. The input panel's controller
/// reads no key and reports the directions released, as it does every frame.
class HelicopterTest : public VehicleTest {
public:
    HelicopterTest() {
        engine::GameObject::Create("input").AddComponent<InputController>();
        MainModel::modePlaying = ModeType::Helicopter;
        MainModel::levelResult = LevelResult{};
        MainModel::health = 50;
    }

    HelicopterPlayer& Fly() {
        auto& holder = engine::GameObject::Create("level");
        holder.SetActive(false);
        std::string error;
        engine::GameObject* made = engine::AssetCatalog::Main().Instantiate("helicopter", &holder.transform(), &error);
        EXPECT_NE(made, nullptr) << error;
        made->transform().SetPosition({-6, 4, 0});
        HelicopterPlayer& helicopter = *made->GetComponent<HelicopterPlayer>();
        helicopter.m_path = {{0, 4, 0}, {6, 4, 0}, {6, 12, 0}};
        helicopter.totalTime = 2.0f;
        helicopter.speed = 7.0f;
        helicopter.m_timeDelay = 0.2f;
        engine::GameObject* body = engine::AssetCatalog::Main().Instantiate("player", &made->transform(), &error);
        EXPECT_NE(body, nullptr) << error;
        body->transform().SetLocalPosition({-0.6f, -0.1f, 0});
        player = body->GetComponent<Player>();
        holder.SetActive(true);
        return helicopter;
    }
    /// Runs until the helicopter's door is open and the flight begins.
    void UntilReady() {
        for (int i = 0; i < 300 && std::find(moments.begin(), moments.end(), "ready") == moments.end(); ++i) Frames(1);
        ASSERT_NE(std::find(moments.begin(), moments.end(), "ready"), moments.end());
    }
    static Vector2 At(const engine::Component& c) { return c.transform().position(); }
    static float Width(const HelicopterPlayer& helicopter, const char* bar) {
        return helicopter.transform()
            .Find(std::string("health/") + bar)
            ->GetComponent<engine::SpriteRenderer>()
            ->size()
            .x;
    }
    bool PlayerSimulated() const { return player->GetComponent<engine::Rigidbody2D>()->simulated(); }
    bool LaserShown() const { return player->m_lineLaserGun && player->m_lineLaserGun->activeSelf(); }

    Player* player = nullptr;
};

}  // namespace

// At its creation the helicopter sets the run's health to the maximum (the HUD is told) and
// shows the flight time, path length over speed, though the flight lasts totalTime. It flies in
// to path point 0, opens the door while the player steps in (stopped, then resumed, pinned in x
// with the laser line on), flies the path, shuts the door and flies to the finish, which takes
// its height from path point 0; there the player vanishes and 3 s later the level completes.
TEST_F(HelicopterTest, TheHelicopterFliesInOpensItsDoorFliesItsPathAndFinishes) {
    HelicopterPlayer& helicopter = Fly();
    Frames(1);
    EXPECT_EQ(MainModel::health, MainModel::maxHealth);
    ASSERT_FALSE(hub.health.empty());
    EXPECT_FLOAT_EQ(hub.health.back(), 1.0f);
    EXPECT_EQ(shownTimes, std::vector<float>{2.0f});
    EXPECT_EQ(moments, std::vector<std::string>{"init"});
    EXPECT_FALSE(PlayerSimulated()) << "the player waits, stopped";
    EXPECT_EQ(helicopter.finishPoint(), Vector2(34, 4)) << "the finish's x, path point 0's y";

    Step(0.25);
    EXPECT_EQ(helicopter.state(), HelicopterPlayer::State::Open);
    Step(1.6);
    EXPECT_EQ(At(helicopter), Vector2(0, 4)) << "the approach ends at path point 0";
    EXPECT_NEAR(player->transform().localPosition().x, 0.9f, 0.01f) << "stepped in to the seat";
    UntilReady();
    EXPECT_EQ(helicopter.state(), HelicopterPlayer::State::IdleOpen);
    EXPECT_TRUE(LaserShown());
    EXPECT_TRUE(PlayerSimulated());
    Step(0.3);
    EXPECT_TRUE(engine::HasConstraint(player->GetComponent<engine::Rigidbody2D>()->constraints(),
                                      engine::RigidbodyConstraints2D::FreezePositionX));

    Step(0.7);
    EXPECT_NEAR(At(helicopter).x, 6.0f, 0.15f) << "half the path's length in half its time";
    Step(1.05);
    EXPECT_EQ(helicopter.state(), HelicopterPlayer::State::Close);
    EXPECT_FALSE(LaserShown());
    for (int i = 0; i < 400 && helicopter.state() != HelicopterPlayer::State::Finish; ++i) Frames(1);
    EXPECT_EQ(At(helicopter), Vector2(34, 4));
    EXPECT_EQ(moments.back(), "arrived");
    EXPECT_FALSE(PlayerSimulated());
    Step(2.9);
    EXPECT_TRUE(hub.quits.empty());
    Step(0.2);
    EXPECT_EQ(hub.quits, std::vector<QuitGameReason>{QuitGameReason::Win}) << "home, away from the x2 level";
}

// While the tap hint shows, the flight stands still; tapping it away lets it go on.
TEST_F(HelicopterTest, TheTapHintHoldsTheFlight) {
    HelicopterPlayer& helicopter = Fly();
    UntilReady();
    Step(0.4);
    HelicopterController::HandTutorialUI(true);
    const Vector2 held = At(helicopter);
    Step(0.5);
    EXPECT_EQ(At(helicopter), held);
    HelicopterController::HandTutorialUI(false);
    Step(0.2);
    EXPECT_GT(At(helicopter).x, held.x);
}

// The bar's fill follows the health at once and its trailing bar 0.3 s later, over 0.2 s; every
// change, a heal too, plays "hit" on track 1. At 0 the helicopter is destroyed: the monsters
// freeze, the countdown stops, the level is recorded as failed and quits 2.3 s later.
TEST_F(HelicopterTest, HealthDrivesTheBarAndAtZeroTheHelicopterIsDestroyed) {
    HelicopterPlayer& helicopter = Fly();
    std::vector<bool> countdownHeld;
    On(HelicopterController::onPauseTimePlay, [&](bool pause) { countdownHeld.push_back(pause); });
    UntilReady();
    const float full = HelicopterPlayer::MAX_WIDTH_PROGRESS;
    GameController::UpdateHealth(-25, "test", "");
    EXPECT_FLOAT_EQ(Width(helicopter, "hp-progress"), 0.75f * full);
    EXPECT_FLOAT_EQ(Width(helicopter, "hp-progress-white"), full);
    engine::AnimationState* skeleton = helicopter.m_skeleton->state();
    ASSERT_NE(skeleton->GetCurrent(1), nullptr);
    EXPECT_EQ(skeleton->GetCurrent(1)->animationName(), HelicopterPlayer::ANIM_HIT);
    Step(0.6);
    EXPECT_NEAR(Width(helicopter, "hp-progress-white"), 0.75f * full, 0.01f);
    GameController::UpdateHealth(10, "", "");
    EXPECT_FLOAT_EQ(Width(helicopter, "hp-progress"), 0.85f * full);
    EXPECT_EQ(skeleton->GetCurrent(1)->animationName(), HelicopterPlayer::ANIM_HIT) << "a heal shows as a hit";

    const Vector2 hit = At(helicopter);
    GameController::UpdateHealth(-100, "test", "");
    EXPECT_EQ(helicopter.state(), HelicopterPlayer::State::Dead);
    EXPECT_EQ(countdownHeld, std::vector<bool>{true});
    EXPECT_FALSE(MainModel::levelResult->isComplete);
    EXPECT_FALSE(LaserShown());
    Step(0.5);
    EXPECT_EQ(At(helicopter), hit) << "the flight stops";
    EXPECT_TRUE(helicopter.GetComponent<engine::SpriteRenderer>()->enabled());
    Step(1.4);
    EXPECT_FALSE(helicopter.GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(hub.quits.empty());
    Step(0.5);
    EXPECT_EQ(hub.quits, std::vector<QuitGameReason>{QuitGameReason::Fail});
}

// The player's own part of the helicopter mode, through the hub: stopped at the helicopter's
// init, resumed with x frozen and the laser line on when it is ready, hidden and stopped at the
// finish, and 3 s later the level completes with the next-level action at the one map level
// after levelShowX2Reward, with the home action anywhere else.
TEST_F(HelicopterTest, ThePlayerFollowsTheHelicopterHubAndFinishesWithTheX2Rule) {
    struct Case {
        int mapLevel;
        QuitGameReason quit;
    };
    for (const Case c : {Case{RemoteConfig::levelShowX2Reward + 1, QuitGameReason::Next},
                         Case{RemoteConfig::levelShowX2Reward + 2, QuitGameReason::Win}}) {
        SCOPED_TRACE(c.mapLevel);
        hub.quits.clear();
        MainModel::levelResult = LevelResult{};
        MainModel::SaveMapLevel(c.mapLevel - 1);
        Player& onFoot = SpawnPlayer(0);
        HelicopterController::Init();
        EXPECT_FALSE(onFoot.GetComponent<engine::Rigidbody2D>()->simulated());
        HelicopterController::Ready();
        EXPECT_TRUE(onFoot.GetComponent<engine::Rigidbody2D>()->simulated());
        EXPECT_TRUE(onFoot.m_lineLaserGun->activeSelf());
        EXPECT_TRUE(onFoot.controller()->freezePending() ||
                    engine::HasConstraint(onFoot.GetComponent<engine::Rigidbody2D>()->constraints(),
                                          engine::RigidbodyConstraints2D::FreezePositionX));
        HelicopterController::Finish();
        EXPECT_FALSE(onFoot.m_spine->meshVisible());
        EXPECT_FALSE(onFoot.GetComponent<engine::Rigidbody2D>()->simulated());
        Step(2.9);
        EXPECT_TRUE(hub.quits.empty());
        Step(0.2);
        EXPECT_EQ(hub.quits, std::vector<QuitGameReason>{c.quit});
        engine::DestroyImmediate(&onFoot.gameObject());
    }
}

// The laser line is its length long from the gun and turns with the player's aim: at rest along
// the way the player faces, while firing towards the crosshair.
TEST_F(HelicopterTest, TheLaserLineRunsFromTheGunAlongTheAim) {
    Player& onFoot = SpawnPlayer(0);
    onFoot.ActiveLineLaserGun(true);
    auto* laser = onFoot.m_lineLaserGun->GetComponent<ObjectLineLaserGun>();
    Frames(2);
    auto* line = laser->m_line.Get();
    EXPECT_FLOAT_EQ(line->size().x, laser->m_distance);
    EXPECT_FLOAT_EQ(line->transform().localPosition().x, laser->m_distance / 2) << "it starts at the gun";
    EXPECT_LT(Vector2::Distance(laser->transform().position(), onFoot.m_aimRootWorldPosition()), 0.05f);
    struct Case {
        int facing;
        float angle;
    };
    for (const Case c : {Case{1, 0.0f}, Case{-1, 180.0f}}) {
        onFoot.UpdateFace(c.facing);
        Frames(1);
        EXPECT_NEAR(std::remainder(laser->transform().rotationZ() - c.angle, 360.0f), 0.0f, 0.01f) << c.facing;
    }
    onFoot.UpdateFace(1);
    InputController::aimAction.Invoke({3, 3, 0});
    InputController::fightAction.Invoke(true);
    Frames(1);
    const Vector3 from = onFoot.m_aimRootWorldPosition(), to = onFoot.m_aimWorldPosition();
    EXPECT_NEAR(laser->transform().rotationZ(), std::atan2(to.y - from.y, to.x - from.x) * 57.29578f, 0.5f);
}
