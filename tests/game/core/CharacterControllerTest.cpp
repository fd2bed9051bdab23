/*
 * Drives a platformer character through engine physics and checks how it walks, jumps, lands,
 * pushes, stops and dies. Tests place a character over a static floor, run it frame by frame with
 * raised input actions, then compare the controller, the body and the records filled by its
 * events. The fixture keeps pointers to the character built last, so a test that loops over cases
 * destroys that character, and clears the records it reads, before the next round. Expected
 * heights come from two constants: a character at rest on the floor has its centre at -1.5 + 0.65
 * = -0.85.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"
#include "game/core/CharacterController2D.h"
#include "game/core/GameController.h"
#include "game/core/InputController.h"
#include "game/frame/MainModel.h"

using namespace game;
using engine::Vector2;

namespace {

// Top face of the floor built in SetUp: centre -2 plus half of its height 1 gives -1.5. Changing
// that floor means changing this value too.
constexpr float GROUND_TOP = -1.5f;
// Half of the 1.3 collider height set in Character(); the two must change together, since feet and
// head positions are computed from it.
constexpr float HALF_HEIGHT = 0.65f;
constexpr float JUMP_SPEED = 12.0f;
constexpr float WALK_SPEED = 5.0f;

// Falls back to the working directory when the variable is not set, so the tests also run from the
// source root by hand.
std::string SourceDir() {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    return root ? root : ".";
}

// The controller on the engine's physics: a static ground, the character's body and collider,
// and the input actions raised by hand, frame by frame, as the input panel does.
class CharacterControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Physics2D::Install();
        // Layers must be loaded before the first Ground() call, which looks its layer up by name.
        // A failed load ends SetUp, and googletest then skips the test body.
        ASSERT_TRUE(engine::Physics2D::LoadLayerConfig(SourceDir() + "/content/config/layers.json"));
        Ground("ground", "ground", {0, -2}, {40, 1});
    }

    // Every object built here goes on the "ground" layer whatever its tag, so a platform, a box
    // and a wall all match the character's ground mask; the controller's different reactions in
    // these tests hang on the tag. The position is the centre, so the top face lies at at.y +
    // size.y / 2.
    static engine::GameObject& Ground(const std::string& name, const std::string& tag, Vector2 at, Vector2 size,
                                      bool oneWay = false) {
        auto& object = engine::GameObject::Create(name);
        object.tag = tag;
        object.layer = engine::Layers::NameToLayer("ground");
        object.transform().SetPosition({at.x, at.y, 0});
        auto* box = object.AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        // One-way behaviour needs both halves: the collider handed over to the effector, and the
        // effector on the same object.
        if (oneWay) {
            box->SetUsedByEffector(true);
            object.AddComponent<engine::PlatformEffector2D>();
        }
        return object;
    }

    /// A character standing (or hanging) at `at`; its first frame has not run.
    CharacterController2D& Character(Vector2 at, std::vector<PlayerJumpInfo> jumpList = {}) {
        // Overwrites body, animator and controller without destroying an earlier character, and
        // leaves jumps, landings and faces as they were. Callers that build a second character
        // clean up first.
        auto& object = engine::GameObject::Create("character");
        object.tag = "Player";
        object.layer = engine::Layers::NameToLayer("player");
        object.transform().SetPosition({at.x, at.y, 0});
        body = object.AddComponent<engine::Rigidbody2D>();
        // A landing after a parachute spawn has to bring the scale back to this value; the spawn
        // test compares with 3.0.
        body->SetGravityScale(3.0f);
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
        object.AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 1.3f});
        animator = object.AddComponent<engine::Animator>();
        animator->SetController("player");
        controller = object.AddComponent<CharacterController2D>();
        // The mask holds the "ground" layer alone, so the character's own "player" layer is not
        // part of what counts as ground.
        controller->m_groundLayer = static_cast<int>(engine::Layers::GetMask({"ground"}));
        controller->m_maxVelocity = WALK_SPEED;
        controller->m_maxForceVelocityY = JUMP_SPEED;
        controller->m_playerJumpInfos = std::move(jumpList);
        controller->m_animator = animator;
        // The vertical speed is read inside the callback, so the tests compare the speed at the
        // moment the event is raised, before gravity has worn it down.
        controller->jumpEvent.AddCallback(controller, std::function<void(int)>([this](int state) {
                                              jumps.push_back({engine::Time::time, state, body->velocity().y});
                                          }));
        controller->groundEvent.AddCallback(controller, std::function<void()>([this] { ++landings; }));
        controller->faceChangeEvent.AddCallback(controller,
                                                std::function<void(EDirection)>([this](EDirection) { ++faces; }));
        return *controller;
    }

    /// Runs frames while raising the input of a held or released button each frame.
    void Frames(int n, bool right = false, bool jump = false) {
        for (int i = 0; i < n; ++i) {
            // Exactly one of the two move actions is raised per frame, so Frames(n) with no flags
            // means "nothing held", not "no input". The jump action is raised in each frame as
            // well, with false standing for a released button.
            if (right) InputController::rightAction.Invoke();
            if (!right) InputController::releaseMove.Invoke();
            InputController::jumpAction.Invoke(jump);
            // Input goes in before the frame runs, so the controller sees a press in the same
            // frame it is raised.
            harness.Frames(1);
        }
    }
    // Converts at 60 frames a second and rounds to the nearest frame: 0.15 s gives 9 frames, 0.3 s
    // gives 18.
    int Seconds(double s) const { return static_cast<int>(std::lround(s * 60.0)); }
    float Y() const { return body->position().y; }
    float X() const { return body->position().x; }

    struct Jump {
        float time;
        int state;
        float velocityY;
    };

    // First of the members, so it is constructed before the others and destroyed after them.
    engine::Harness harness;
    engine::LogCapture log;
    engine::Rigidbody2D* body = nullptr;
    engine::Animator* animator = nullptr;
    CharacterController2D* controller = nullptr;
    std::vector<Jump> jumps;
    int landings = 0;
    int faces = 0;
};

}  // namespace

TEST_F(CharacterControllerTest, StandsOnTheGroundAndLandsOnOneWayPlatformsOnlyWhileFalling) {
    // Both tags must behave alike. The platform spans y 0.3 to 0.7 (centre 0.5, height 0.4), over
    // the character's head at the start.
    for (const char* tag : {"wood", "cloud"}) {
        SCOPED_TRACE(tag);
        engine::GameObject& platform = Ground("platform", tag, {0, 0.5f}, {4, 0.4f}, true);
        // The extra 0.05 makes the character fall a little, so that settling counts as one
        // landing.
        Character({0, GROUND_TOP + HALF_HEIGHT + 0.05f});
        Frames(Seconds(0.5));
        EXPECT_TRUE(controller->isGrounded);
        EXPECT_EQ(controller->groundTag(), "ground");
        EXPECT_EQ(landings, 1);
        EXPECT_NEAR(Y(), GROUND_TOP + HALF_HEIGHT, 0.05f);

        // Jump through the platform from below: the cast meets it, the character stays airborne.
        Frames(1, false, true);
        ASSERT_EQ(jumps.size(), 1u);
        // Guards against an empty check: if the character never overlapped the platform while
        // rising, the expectation inside the loop would not run and the test would pass without
        // proving anything.
        bool sawRisingInside = false;
        // Ends at the top of the jump, with one second of frames as a limit so a body that keeps
        // rising cannot hang the test.
        for (int i = 0; i < Seconds(1.0) && body->velocity().y > 0.0f; ++i) {
            Frames(1);
            const float feet = Y() - HALF_HEIGHT;
            // Overlap with the platform: feet below its top at 0.7 and head above its bottom at
            // 0.3, still moving up.
            if (feet < 0.7f && Y() + HALF_HEIGHT > 0.3f && body->velocity().y > 0.0f) {
                sawRisingInside = true;
                EXPECT_FALSE(controller->isGrounded) << "rising inside the platform at y " << Y();
            }
        }
        EXPECT_TRUE(sawRisingInside);
        EXPECT_EQ(landings, 1) << "leaving the ground is no landing";
        Frames(Seconds(1.0));
        EXPECT_EQ(landings, 2);
        EXPECT_TRUE(controller->isGrounded);
        EXPECT_EQ(controller->groundTag(), tag);
        EXPECT_EQ(controller->m_jumpCount(), CharacterController2D::JumpState::None);
        EXPECT_NEAR(Y(), 0.7f + HALF_HEIGHT, 0.05f) << "standing on the platform's top";
        EXPECT_TRUE(animator->GetBool("IsGrounded"));

        // The next tag needs an empty scene above the floor. The platform would otherwise overlap
        // its successor, and old jumps and landings would spoil the exact counts.
        engine::DestroyImmediate(&controller->gameObject());
        engine::DestroyImmediate(&platform);
        jumps.clear();
        landings = 0;
    }
}

TEST_F(CharacterControllerTest, HoldingJumpJumpsAgainAtTheFirstLandingOnceTheLockHasPassed) {
    // The jump list is left empty here, yet the jumps below succeed: they carry state 0 and take
    // their speed from m_maxForceVelocityY, not from a list entry.
    Character({0, GROUND_TOP + HALF_HEIGHT});
    Frames(Seconds(0.3));
    // 150 frames with the button held. At about 0.8 s a flight this leaves room for about three
    // jumps, so asking for two is not tight.
    Frames(Seconds(2.5), false, true);
    ASSERT_GE(jumps.size(), 2u);
    for (const Jump& jump : jumps) {
        EXPECT_EQ(jump.state, 0);
        EXPECT_FLOAT_EQ(jump.velocityY, JUMP_SPEED);
    }
    // Each further jump starts at a landing: a whole flight (about 0.8 s) after the one before.
    for (size_t i = 1; i < jumps.size(); ++i) {
        // The lower bound catches a second jump fired in mid-air, the upper one a jump that is not
        // taken at the landing.
        EXPECT_GT(jumps[i].time - jumps[i - 1].time, 0.7f);
        EXPECT_LT(jumps[i].time - jumps[i - 1].time, 1.0f);
    }
    // A jump is refused while the lock holds, and in the air.
    Frames(Seconds(1.5));
    // The wait before this lets the last held jump end on the ground, so the refusal that follows
    // can only come from the lock.
    jumps.clear();
    controller->LockJump();
    Frames(2, false, true);
    EXPECT_TRUE(jumps.empty());
    // Opened by hand instead of waiting for the lock to run out; the very next frame with jump
    // held must then start a jump.
    controller->m_lockJump = false;
    Frames(1, false, true);
    EXPECT_EQ(jumps.size(), 1u);
    // 18 frames into a flight of about 48, the character is still in the air when jump is raised
    // again.
    Frames(Seconds(0.3), false, false);
    Frames(2, false, true);
    EXPECT_EQ(jumps.size(), 1u) << "no jump in the air outside the auto-fire mode";
}

TEST_F(CharacterControllerTest, AutoFireJumpsOncePerPressAndTwiceInTheAir) {
    MainModel::modePlaying = ModeType::AutoFire;
    // `speeds` holds the expected launch speed of the first and second jump. With a single entry
    // of 10 the air jump uses that entry again, hence {10, 10}.
    struct Case {
        const char* what;
        std::vector<PlayerJumpInfo> list;
        std::vector<float> speeds;
    };
    const Case cases[] = {
        {"two entries", {{"Jump", 12.0f}, {"DoubleJump", 8.0f}}, {12.0f, 8.0f}},
        {"one entry serves both jumps", {{"Jump", 10.0f}}, {10.0f, 10.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Character({0, GROUND_TOP + HALF_HEIGHT}, c.list);
        Frames(Seconds(0.3));
        // Nine frames held. In this mode holding does not repeat the jump; a new one needs a
        // release first.
        Frames(Seconds(0.15), false, true);  // held: one jump only
        ASSERT_EQ(jumps.size(), 1u);
        EXPECT_EQ(jumps[0].state, 1);
        // The release arms the second press, which comes 15 frames (0.25 s) after the first, well
        // before the landing. State 1 marks the ground jump and state 2 the air jump.
        Frames(Seconds(0.1), false, false);
        Frames(3, false, true);  // a second press in the air
        ASSERT_EQ(jumps.size(), 2u);
        EXPECT_EQ(jumps[1].state, 2);
        Frames(3, false, false);
        Frames(3, false, true);  // a third press does nothing
        EXPECT_EQ(jumps.size(), 2u);
        for (size_t i = 0; i < jumps.size(); ++i) EXPECT_FLOAT_EQ(jumps[i].velocityY, c.speeds[i]);

        // After a falling landing the count starts again.
        Frames(Seconds(2.0));
        EXPECT_TRUE(controller->isGrounded);
        EXPECT_EQ(controller->m_jumpCount(), CharacterController2D::JumpState::None);
        engine::DestroyImmediate(&controller->gameObject());
        // `landings` is left to add up, because this test does not read it.
        jumps.clear();
    }

    // A press within the jump lock is lost until the button is let go and pressed again.
    Character({0, GROUND_TOP + HALF_HEIGHT}, cases[0].list);
    Frames(Seconds(0.3));
    Frames(1, false, true);
    Frames(1, false, false);
    // 18 frames held, longer than the lock, and still one jump: a press made too early is dropped,
    // not stored for when the lock ends. The state stays at WaitForRelease until a frame with jump
    // false comes in.
    Frames(Seconds(0.3), false, true);  // pressed 1/60 s after the jump, then held past the lock
    EXPECT_EQ(jumps.size(), 1u);
    EXPECT_EQ(controller->jumpClickState(), CharacterController2D::JumpClickState::WaitForRelease);
    Frames(1, false, false);
    // 22 frames after the first press the character is still in the air, so this is the second
    // jump of the pair.
    Frames(1, false, true);
    EXPECT_EQ(jumps.size(), 2u);
}

TEST_F(CharacterControllerTest, AnEmptyJumpListRefusesTheJumpWithOneLogLine) {
    MainModel::modePlaying = ModeType::AutoFire;
    Character({0, GROUND_TOP + HALF_HEIGHT});
    Frames(Seconds(0.3));
    // Warnings logged during set-up are counted out, so the check below covers just those caused
    // by the press.
    const int before = log.Count(engine::LogType::Warning);
    // Twelve frames with jump held must add one warning in total, not one per frame.
    Frames(Seconds(0.2), false, true);
    EXPECT_TRUE(jumps.empty());
    EXPECT_EQ(log.Count(engine::LogType::Warning), before + 1);
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.01f);
}

TEST_F(CharacterControllerTest, WalkingIntoABoxPushesAtHalfSpeedAndAWallStops) {
    // A light box on the ground, tagged "object-box", that the character pushes along; it is
    // tall enough for the wall ray (half a unit above the character's centre) to meet it.
    engine::GameObject& box = Ground("box", "object-box", {2.0f, GROUND_TOP + 0.7f}, {1, 1.4f});
    // The body turns the static block from Ground() into something that can be pushed. It keeps
    // the "ground" layer, so its tag is what sets it apart from a wall.
    auto* boxBody = box.AddComponent<engine::Rigidbody2D>();
    boxBody->SetMass(0.05f);
    boxBody->SetSharedMaterial({0.0f, 0.0f});
    boxBody->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    Character({0, GROUND_TOP + HALF_HEIGHT});
    Frames(Seconds(0.3));
    Frames(Seconds(0.5), true);  // reaches the box (1.4 units away) within 0.3 s
    ASSERT_TRUE(animator->GetBool("IsPush"));
    EXPECT_FALSE(controller->isWalled());
    // Measured from a point where the push is already under way, so the walk up to the box does
    // not raise the average. Half of 5 is 2.5 units a second, with 0.4 allowed either way.
    const float start = X();
    Frames(Seconds(0.5), true);
    EXPECT_NEAR((X() - start) / 0.5f, WALK_SPEED * 0.5f, 0.4f) << "pushing halves the walking speed";
    EXPECT_TRUE(animator->GetBool("IsPush"));

    // A wall of "ground" stops the walk: walled, no push.
    Ground("wall", "ground", {X() + 2.5f, 0}, {1, 4});
    // The box stands between character and wall; left there, it would be met first and the push
    // would go on.
    engine::DestroyImmediate(&box);
    Frames(Seconds(1.0), true);
    EXPECT_TRUE(controller->isWalled());
    EXPECT_FALSE(animator->GetBool("IsPush"));
    EXPECT_NEAR(body->velocity().x, 0.0f, 0.5f);
}

TEST_F(CharacterControllerTest, ReleasingFreezesXOnlyOnceGroundedAndMovingLiftsIt) {
    Character({0, GROUND_TOP + HALF_HEIGHT});
    Frames(Seconds(0.3), true);
    // Jumps while still walking, so the release that follows happens in the air with sideways
    // speed left to cancel.
    Frames(1, true, true);
    Frames(Seconds(0.1));  // released in the air
    EXPECT_FALSE(controller->isGrounded);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-4f) << "horizontal speed 0 at once";
    // The freeze is only noted for now: speed is cut at once, but the X constraint waits for the
    // landing.
    EXPECT_TRUE(controller->freezePending());
    EXPECT_FALSE(engine::HasConstraint(body->constraints(), engine::RigidbodyConstraints2D::FreezePositionX));
    Frames(Seconds(1.0));
    EXPECT_TRUE(controller->isGrounded);
    EXPECT_FALSE(controller->freezePending());
    EXPECT_TRUE(engine::HasConstraint(body->constraints(), engine::RigidbodyConstraints2D::FreezePositionX));

    // A push of the frozen character does not move it; pressing a direction moves at once.
    const float x = X();
    // A single frame with a direction lifts the constraint; without that the body could not move
    // sideways at all.
    Frames(1, true);
    EXPECT_FALSE(engine::HasConstraint(body->constraints(), engine::RigidbodyConstraints2D::FreezePositionX));
    Frames(Seconds(0.2), true);
    // 12 frames at 5 units a second cover about 1 unit, so 0.5 leaves room for a slower start.
    EXPECT_GT(X(), x + 0.5f);
}

TEST_F(CharacterControllerTest, SavePointsAreWrittenPerModeAndGround) {
    // The table fixes the rule by mode and tag: Normal writes no point, Challenge writes on
    // "ground" but not on "wood" or "elevator", and AutoFire accepts "ground" and "wood" but not
    // "cloud".
    struct Case {
        ModeType mode;
        const char* tag;
        bool written;
    };
    const Case cases[] = {
        {ModeType::Normal, "ground", false},  {ModeType::Challenge, "ground", true},
        {ModeType::Challenge, "wood", false}, {ModeType::Challenge, "elevator", false},
        {ModeType::AutoFire, "ground", true}, {ModeType::AutoFire, "wood", true},
        {ModeType::AutoFire, "cloud", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " in mode " + std::to_string(static_cast<int>(c.mode)));
        MainModel::modePlaying = c.mode;
        // Cleared for each case, or a point written by the case before would pass for a new one.
        MainModel::savePoint.reset();
        // Top face at 1 + 0.5 = 1.5, which the expected height of 1.5 + 0.5 = 2.0 builds on.
        engine::GameObject& floor = Ground("floor", c.tag, {10, 1}, {4, 1});
        Character({10, 1.5f + HALF_HEIGHT + 0.3f});  // it falls onto the floor
        Frames(Seconds(0.5));
        ASSERT_TRUE(controller->isGrounded);
        EXPECT_EQ(MainModel::savePoint.has_value(), c.written);
        // The second condition keeps a missing point from being dereferenced; the expectation
        // above has then already failed.
        if (c.written && MainModel::savePoint) {
            EXPECT_NEAR(MainModel::savePoint->y, 1.5f + 0.5f, 0.05f) << "0.5 above the contact";
            EXPECT_NEAR(MainModel::savePoint->x, 10.0f, 0.5f);
        }
        engine::DestroyImmediate(&controller->gameObject());
        engine::DestroyImmediate(&floor);
    }
}

TEST_F(CharacterControllerTest, ASpawnHighAboveTheGroundParachutesUntilItLands) {
    struct Case {
        float y;
        bool flying;
    };
    // A drop of 3 units starts the parachute and one of 1.5 does not, so the limit lies between
    // them. The choice is made in the character's first frame.
    for (const Case c : {Case{GROUND_TOP + HALF_HEIGHT + 3.0f, true}, Case{GROUND_TOP + HALF_HEIGHT + 1.5f, false}}) {
        SCOPED_TRACE(c.y);
        Character({0, c.y});
        Frames(1);
        EXPECT_EQ(controller->IsFlying, c.flying);
        if (c.flying) {
            // Changes gravity and jump lock away from their normal values, so the checks after the
            // landing prove that they are put back and were not simply untouched.
            controller->UpdateGravityScale(0.5f);
            controller->m_lockJump = true;
            Frames(Seconds(2.0));
            EXPECT_FALSE(controller->IsFlying);
            EXPECT_FALSE(controller->m_lockJump);
            EXPECT_FLOAT_EQ(body->gravityScale(), 3.0f);
            // No jump was pressed: the end of the flight itself raises the jump event once, with
            // state 0.
            ASSERT_EQ(jumps.size(), 1u);
            EXPECT_EQ(jumps[0].state, 0);
        }
        engine::DestroyImmediate(&controller->gameObject());
        jumps.clear();
    }
}

TEST_F(CharacterControllerTest, ABonusVelocityWaitsForTheMoveStepAndInputIsNeverAttachedTwice) {
    Character({0, GROUND_TOP + HALF_HEIGHT});
    Frames(Seconds(0.3));
    // Mind the argument: false holds the move step back and true lets it run again. The bonus
    // added in between must be kept, not lost.
    controller->ActiveLockX(false);
    controller->AddBonusVelocity({3, 0});
    Frames(Seconds(0.2));
    EXPECT_NEAR(X(), 0.0f, 0.01f);
    controller->ActiveLockX(true);
    Frames(2);  // at least one physics step
    // One frame at 3 units a second is already 0.05, above the limit of 0.03.
    EXPECT_GT(X(), 0.03f) << "applied at the first move step";
    Frames(Seconds(0.2));
    const float x = X();
    Frames(Seconds(0.2));
    EXPECT_NEAR(X(), x, 0.01f) << "applied once";

    controller->UnLockInput();
    // The repeated call is the point: a second subscription would make the single press below
    // count as two face changes.
    controller->UnLockInput();
    faces = 0;
    InputController::rightAction.Invoke();
    EXPECT_EQ(faces, 1);
    controller->LockInput();
    InputController::rightAction.Invoke();
    EXPECT_EQ(faces, 1);
    EXPECT_FALSE(controller->inputAttached());

    // A full stop switches the body off; resuming gives the input back.
    GameController::StopPlayer(false);
    EXPECT_TRUE(controller->stopped());
    EXPECT_FALSE(body->simulated());
    // Input was detached by LockInput before the stop, yet resuming attaches it, so the earlier
    // lock is not remembered.
    GameController::ResumePlayer();
    EXPECT_FALSE(controller->stopped());
    EXPECT_TRUE(body->simulated());
    EXPECT_TRUE(controller->inputAttached());
}

TEST_F(CharacterControllerTest, ADyingBodyPassesThroughItsNeighboursUntilItHasStopped) {
    // The crate's left side is at 0.5 and the character's right side at 0.4, so they are close
    // neighbours without touching.
    engine::GameObject& crate = Ground("crate", "object-box", {1.0f, GROUND_TOP + 0.5f}, {1, 1});
    Character({0, GROUND_TOP + HALF_HEIGHT + 2.0f});
    Frames(Seconds(0.2));  // dies while falling
    ASSERT_LT(body->velocity().y, 0.0f);
    engine::Collider2D& own = *controller->GetColidder();
    engine::Collider2D& other = *crate.GetComponent<engine::BoxCollider2D>();
    controller->LockDie();
    EXPECT_TRUE(controller->stopped());
    EXPECT_FALSE(controller->inputAttached());
    // The pair is ignored from the moment of death, before any further frame has run.
    EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(own, other));
    // LockDie alone does not end the ignoring. The body has to be stopped first, and the frames
    // after it let the controller notice the rest and restore the pair.
    controller->Stop(false);  // the death sequence stops the body
    Frames(2);
    EXPECT_FALSE(body->simulated());
    EXPECT_FALSE(engine::Physics2D::GetIgnoreCollision(own, other)) << "restored once at rest";
}
