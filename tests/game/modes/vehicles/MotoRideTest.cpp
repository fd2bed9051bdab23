#include <cmath>

#include "VehicleTestSupport.h"
#include "game/core/InputController.h"
#include "game/core/ObjectBase.h"
#include "game/core/PlayerBullet.h"
#include "game/frame/LevelResult.h"
#include "game/modes/vehicles/AutoMoveMoto.h"
#include "game/modes/vehicles/CharacterMoto2D.h"
#include "game/modes/vehicles/MotoParam.h"
#include "game/modes/vehicles/ObjectActionMoto.h"
#include "game/modes/vehicles/PlayerMoto.h"

using namespace game;
using namespace vehicles_test;

namespace {

/// Holds the jump button: raises the jump action in every frame's update, as the input panel
/// does, between the bike's physics step and the timed sequences of the frame.
class JumpHeld final : public engine::Behaviour {
    ENGINE_COMPONENT(JumpHeld)
    void Update() override { InputController::jumpAction.Invoke(true); }
};

/// The shipped rider on the ground, and the level's pacing object.
class MotoTest : public VehicleTest {
public:
    MotoTest() {
        MainModel::modePlaying = ModeType::Moto;
        MainModel::levelResult = LevelResult{};
    }

    /// The shipped rider with its wheels on the ground at `x`, its first frames run and past the
    /// half second a hit at the start of the game clock would still be inside.
    PlayerMoto& SpawnRider(float x) {
        engine::GameObject& made = Place("player-moto", {x, GROUND_TOP + RIDE_HEIGHT + 0.02f});
        PlayerMoto& rider = *made.GetComponent<PlayerMoto>();
        Step(0.6);
        return rider;
    }
    static CharacterMoto2D& Bike(const PlayerMoto& rider) { return *rider.CharacterMoto(); }
    static engine::Rigidbody2D& Body(const PlayerMoto& rider) { return *rider.GetComponent<engine::Rigidbody2D>(); }
    static float Speed(const PlayerMoto& rider) { return Body(rider).velocity().x; }
    /// The rider's origin above the bottom of its wheels.
    static constexpr float RIDE_HEIGHT = 1.5f;

    /// Holds the bike still with its wheels `height` above the ground.
    static void Put(PlayerMoto& rider, float height) {
        MoveTo(rider.gameObject(), {rider.transform().position().x, GROUND_TOP + RIDE_HEIGHT + height});
        Body(rider).SetVelocity({0.0f, 0.0f});
    }

    /// The pacing object of a ride of `seconds` along `path`, ridden in to in `rideIn` seconds.
    static ObjectActionMoto& Pacing(std::vector<Vector3> path, float seconds, float rideIn = 0.5f) {
        auto& object = engine::GameObject::Create("pacing");
        object.SetActive(false);
        auto* pacing = object.AddComponent<ObjectActionMoto>();
        pacing->m_path = std::move(path);
        pacing->totalTime = seconds;
        pacing->m_timeDelay = rideIn;
        pacing->m_distanceCamera = 4.0f;
        object.SetActive(true);
        return *pacing;
    }
    /// Runs frames until `done` holds (at most `seconds`).
    template <class F>
    void Until(F done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02) && !done(); ++i) Frames(1);
    }
};

}  // namespace

// Each wheel casts its box 0.1 down: a bike 0.05 above the ground stands on it, one 0.3 above
// is airborne. The wheelie lock trails a step behind: on from the step after the bike left the
// ground, off from the step after it landed.
TEST_F(MotoTest, TheWheelsCastForTheGroundAndTheWheelieLockTrailsAStepBehind) {
    PlayerMoto& rider = SpawnRider(0);
    CharacterMoto2D& bike = Bike(rider);
    Body(rider).SetGravityScale(0.0f);
    ASSERT_TRUE(bike.isGrounded);
    ASSERT_FALSE(bike.lockWheelie);
    for (const float height : {0.3f, 0.05f, 1.0f, 0.09f}) {
        const bool locked = bike.lockWheelie;
        Put(rider, height);
        Frames(1);
        const bool grounded = height < CharacterMoto2D::M_GROUNDED_RAY_CAST_DISTANCE;
        EXPECT_EQ(bike.isGrounded, grounded) << "at " << height;
        EXPECT_EQ(bike.lockWheelie, locked) << "at " << height << ", in the step it changed";
        Frames(1);
        EXPECT_EQ(bike.lockWheelie, !grounded) << "at " << height << ", a step later";
    }
}

// "wood" and "cloud" carry the bike only when it comes down on them; other ground lands it even
// while it rises.
TEST_F(MotoTest, OneWayPlatformsLandTheBikeOnlyWhenItFalls) {
    PlayerMoto& rider = SpawnRider(0);
    CharacterMoto2D& bike = Bike(rider);
    Body(rider).SetGravityScale(0.0f);
    struct Case {
        const char* tag;
        bool rising;
        bool lands;
    };
    const Case cases[] = {{"wood", true, false}, {"cloud", true, false}, {"ground", true, true},
                          {"wood", false, true}, {"cloud", false, true}, {"ground", false, true}};
    constexpr float TOP = 5.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.rising ? " rising" : " falling"));
        // Beside the bike's body: only the front wheel comes over it.
        engine::GameObject& platform = Platform(c.tag, {1.8f, 0}, TOP);
        Put(rider, 8.0f);
        Frames(2);
        ASSERT_FALSE(bike.isGrounded);
        // Clear of the platform, then with the front wheel just into it (coming up from below) or
        // just above it (coming down on it).
        Put(rider, c.rising ? TOP - 2.0f : TOP + 0.3f);
        Frames(1);
        ASSERT_FALSE(bike.isGrounded);
        Put(rider, c.rising ? TOP - 0.1f : TOP + 0.05f);
        Frames(1);
        EXPECT_EQ(bike.isGrounded, c.lands);
        EXPECT_EQ(bike.groundTag(), c.lands ? c.tag : "");
        engine::DestroyImmediate(&platform);
    }
}

// A jump leaves 0.1 s after the press with the jump speed and locks jumping for 0.2 s; it is
// refused while the wheelie is held. Held down, the jump button jumps again once the bike has
// landed, the lock has run out and, a frame after the landing, the wheelie lock has cleared.
TEST_F(MotoTest, JumpsLeaveATenthAfterThePressAndLockForAFifth) {
    PlayerMoto& rider = SpawnRider(0);
    CharacterMoto2D& bike = Bike(rider);
    SetAnimatorBool(rider, MotoParam::IS_WHEELIE, true);
    InputController::jumpAction.Invoke(true);
    EXPECT_FALSE(bike.lockJump()) << "refused during a wheelie";
    SetAnimatorBool(rider, MotoParam::IS_WHEELIE, false);

    InputController::jumpAction.Invoke(true);
    EXPECT_TRUE(bike.lockJump());
    Step(0.08);
    EXPECT_NEAR(Body(rider).velocity().y, 0.0f, 0.5f) << "not yet";
    Step(0.04);
    EXPECT_GT(Body(rider).velocity().y, bike.m_maxForceVelocityY - 1.0f);
    Step(0.04);
    EXPECT_TRUE(bike.lockJump());
    Step(0.06);
    EXPECT_FALSE(bike.lockJump()) << "0.2 s after the press";

    rider.gameObject().AddComponent<JumpHeld>();
    int landed = -1, jumped = -1;
    for (int frame = 0; frame < 150 && jumped < 0; ++frame) {
        Frames(1);
        if (landed < 0 && bike.isGrounded) landed = frame;
        if (landed >= 0 && bike.lockJump()) jumped = frame;
    }
    ASSERT_GE(landed, 0);
    EXPECT_EQ(jumped, landed + 1) << "the frame of the landing refuses the jump";
}

// The bike rides at the path's length in x and y over the ride time, though the pacing object
// only goes from point 0 to point 1 in x; left and right input change the drive speed and the
// camera offset, never the pace, and the offset reaches the camera only from a second into the
// ride. Completed, the monsters freeze and die, the ride finishes and the bike rides off at twice
// the pace with the camera offset locked.
TEST_F(MotoTest, TheRidePacesTheBikeByThePathsLengthOverItsTimeAndDoublesAtTheEnd) {
    PlayerMoto& rider = SpawnRider(-3);
    CharacterMoto2D& bike = Bike(rider);
    ObjectActionMoto& pacing = Pacing({{0, RIDE_HEIGHT, 0}, {3, RIDE_HEIGHT + 4, 0}, {9, RIDE_HEIGHT + 4, 0}}, 2.0f);
    EXPECT_FLOAT_EQ(pacing.m_distance(), 11.0f);
    Until([&] { return !moments.empty(); }, 2.0);
    ASSERT_EQ(moments, std::vector<std::string>{"begin"});
    EXPECT_NEAR(rider.transform().position().x, 0.0f, 0.05f) << "ridden in to the start line";
    EXPECT_FALSE(bike.parked());

    for (int i = 0; i < 20; ++i) {
        InputController::rightAction.Invoke();
        Frames(1);
        EXPECT_NEAR(Speed(rider), 5.5f, 0.01f);
        EXPECT_NE(camera->followOffset().x, bike.offsetX()) << "the offset settles first";
    }
    EXPECT_GT(bike.speed(), CharacterMoto2D::M_BETWEEN_VELOCITY) << "right speeds the wheels up";
    Step(0.7);
    EXPECT_FALSE(pacing.lockOffsetCamera());
    for (int i = 0; i < 5; ++i) {
        InputController::leftAction.Invoke();
        Frames(1);
        EXPECT_NEAR(Speed(rider), 5.5f, 0.01f);
        EXPECT_FLOAT_EQ(camera->followOffset().x, bike.offsetX());
    }
    EXPECT_NEAR(pacing.transform().position().x, 3.0f * 1.2f / 2.0f, 0.05f) << "1.2 s into the ride";

    Until([&] { return moments.size() > 1; }, 2.0);
    EXPECT_EQ(moments, (std::vector<std::string>{"begin", "completed", "stop-monster", "kill-bullet", "kill-monster",
                                                 "kill-bullet", "finish"}));
    EXPECT_NEAR(pacing.transform().position().x, 3.0f, 0.01f);
    EXPECT_TRUE(pacing.lockOffsetCamera());
    Frames(2);
    EXPECT_NEAR(Speed(rider), 11.0f, 0.01f);
    const float offset = camera->followOffset().x;
    InputController::rightAction.Invoke();
    Frames(3);
    EXPECT_FLOAT_EQ(camera->followOffset().x, offset);
}

// The finished rider completes the level a second later with the next-level action: the level
// is credited and the next one follows. Nothing hurts it any more meanwhile.
TEST_F(MotoTest, TheFinishedRideCompletesTheLevelASecondLaterWithTheNextLevel) {
    PlayerMoto& rider = SpawnRider(0);
    MainModel::health = 60;
    MainModel::levelCoin = 3;
    const int coins = MainModel::totalCoin;
    MotoController::Finish();
    EXPECT_TRUE(AnimatorBool(rider, MotoParam::IS_FINISH));
    GameController::UpdateHealth(-100, "test", "");
    EXPECT_EQ(MainModel::health, 60);
    Step(0.9);
    EXPECT_TRUE(hub.finishes.empty());
    Step(0.2);
    ASSERT_EQ(hub.finishes.size(), 1u);
    EXPECT_EQ(hub.finishes[0].first, Vector2(rider.transform().position()));
    EXPECT_EQ(hub.quits, std::vector<QuitGameReason>{QuitGameReason::Next});
    EXPECT_EQ(MainModel::totalCoin, coins + 15) << "credited five-fold";
}

// Health at 0 fails the ride once: the rider wrecks, the drive and the bike stop, the level is
// recorded as failed and quits 1.5 s later. Two hits half a second apart cost health once.
TEST_F(MotoTest, TheRiderWrecksOnceWhenItsHealthRunsOutAndIsSparedForHalfASecondAfterAHit) {
    PlayerMoto& rider = SpawnRider(0);
    MainModel::health = 60;
    GameController::UpdateHealth(-20, "test", "");
    Step(0.3);
    GameController::UpdateHealth(-20, "test", "");
    EXPECT_EQ(MainModel::health, 40) << "the second hit came within the protection";
    Step(0.3);
    GameController::UpdateHealth(-40, "test", "");
    EXPECT_EQ(MainModel::health, 0);
    EXPECT_TRUE(rider.isDead());
    EXPECT_TRUE(AnimatorBool(rider, MotoParam::IS_DEAD));
    EXPECT_EQ(moments, std::vector<std::string>{"failed"});
    EXPECT_FALSE(Body(rider).simulated());
    EXPECT_FALSE(MainModel::levelResult->isComplete);
    MotoController::FailedMission();
    Step(1.4);
    EXPECT_TRUE(hub.quits.empty());
    Step(0.2);
    EXPECT_EQ(hub.quits, std::vector<QuitGameReason>{QuitGameReason::Fail}) << "once";
}

// Holding the wheelie keeps the stomp box on and blocks jumps and fire; a stomp fells what it
// rides into. A jump's stomp lasts until the bike falls and half a second more, whatever the
// wheelie button says meanwhile.
TEST_F(MotoTest, TheStompHitsWhileTheWheelieIsHeldAndThroughAJump) {
    PlayerMoto& rider = SpawnRider(0);
    engine::GameObject& turret = Place("monster-turret-acid", {3.5f, GROUND_TOP + 0.5f});
    ObjectBase& target = *turret.GetComponent<ObjectBase>();
    rider.AutoMove()->m_velocityX = 3.0f;
    rider.AutoMove()->ResumeMove();
    Bike(rider).ActiveMove();
    for (int i = 0; i < 60 && !target.isDead(); ++i) {
        InputController::wheelieAction.Invoke(true);
        InputController::jumpAction.Invoke(true);
        InputController::fightAction.Invoke(true);
        EXPECT_TRUE(rider.stomping());
        EXPECT_FALSE(Bike(rider).lockJump()) << "no jump during the wheelie";
        EXPECT_FALSE(AnimatorBool(rider, MotoParam::IS_FIRE)) << "no fire during the wheelie";
        Frames(1);
    }
    EXPECT_TRUE(target.isDead()) << "one stomp of " << rider.DamageJump();
    InputController::wheelieAction.Invoke(false);
    InputController::fightAction.Invoke(false);
    EXPECT_FALSE(rider.stomping());

    Until([&] { return Bike(rider).isGrounded && !Bike(rider).lockWheelie; }, 1.0);
    InputController::jumpAction.Invoke(true);
    Step(0.15);
    bool fell = false;
    for (int i = 0; i < 100 && rider.stomping(); ++i) {
        fell = fell || Bike(rider).isFalling;
        InputController::wheelieAction.Invoke(false);
        Frames(1);
    }
    EXPECT_TRUE(fell) << "the stomp lasted into the fall";
    EXPECT_FALSE(rider.stomping());
}

// Fire held fires a volley of the weapon's rays every 0.2 s; the fire pose ends with the
// release.
TEST_F(MotoTest, HeldFireFiresAVolleyEveryFifthOfASecond) {
    PlayerMoto& rider = SpawnRider(0);
    Frames(4);
    auto bullets = [] { return engine::GameObject::FindObjectsOfType<PlayerBullet>().size(); };
    ASSERT_EQ(bullets(), 0u);
    InputController::fightAction.Invoke(true);
    const size_t volley = bullets();
    ASSERT_GT(volley, 0u);
    EXPECT_TRUE(AnimatorBool(rider, MotoParam::IS_FIRE));
    auto hold = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            InputController::fightAction.Invoke(true);
        }
    };
    hold(8);
    EXPECT_EQ(bullets(), volley) << "within the 0.2 s";
    hold(3);
    EXPECT_EQ(bullets(), 2 * volley) << "the second volley";
    InputController::fightAction.Invoke(false);
    Step(0.25);
    EXPECT_FALSE(AnimatorBool(rider, MotoParam::IS_FIRE));

    // A release that comes when no shot's cool-down runs any more ends the fire pose itself.
    InputController::fightAction.Invoke(true);
    Step(0.3);
    ASSERT_TRUE(AnimatorBool(rider, MotoParam::IS_FIRE));
    InputController::fightAction.Invoke(false);
    EXPECT_FALSE(AnimatorBool(rider, MotoParam::IS_FIRE));
}
