/*
 * Drives the shipped player prefab through a simulated engine and checks its movement, damage,
 * death, revive, dressing and landing against exact times. A fixture builds the world first:
 * shared model values, a flat ground, an object for effects and a listener that records hub events
 * with their time. A test then spawns the player, which must come after that set-up because the
 * player binds to these objects in its first frames. Input and damage go in through static events
 * and the harness advances the clock, so a result is read from the player, the shared model or the
 * recorded lists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Attachment.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Slot.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/core/CharacterController2D.h"
#include "game/core/EffectDead.h"
#include "game/core/EffectJump.h"
#include "game/core/GameController.h"
#include "game/core/InputController.h"
#include "game/core/Player.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameComponents.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/services/TrackingManager.h"

using namespace game;
using engine::Vector2;

namespace {

// Height at which the player's origin rests: the ground is centred at y -2 and is 1 high, so its
// top is at -1.5 and the origin sits 0.65 above it.
constexpr float STANDING_Y = -0.85f;

// The shipped player prefab on a flat ground, with the gameplay hub's player events recorded.
class PlayerTest : public ::testing::Test {
protected:
    // The model's values are static and outlive a test, so health is put back to full before the
    // world is installed. The wrapper around the install matters because a fatal failure inside a
    // helper leaves just that helper; without it SetUp would go on with half a world.
    void SetUp() override {
        MainModel::maxHealth = 100;
        MainModel::health = 100;
        ASSERT_NO_FATAL_FAILURE(game_tests::InstallShippedWorld());

        // Owner passed with each recorded callback. It is an object apart from the player, so
        // recording does not depend on a player being alive.
        listener = &engine::GameObject::Create("listener");
        Record(GameController::stopPlayerEvent, [this](bool finish) { stops.push_back({engine::Time::time, finish}); });
        Record(GameController::resumePlayerEvent, [this] { resumes.push_back(engine::Time::time); });
        Record(GameController::reviveEvent, [this](int) { revives.push_back(engine::Time::time); });

        auto& ground = engine::GameObject::Create("ground");
        ground.tag = "ground";
        ground.layer = engine::Layers::NameToLayer("ground");
        ground.transform().SetPosition({0, -2, 0});
        ground.AddComponent<engine::BoxCollider2D>()->SetSize({40, 1});
        // The player takes the transform of this tagged object as its effect layer, so the object
        // has to exist before Spawn.
        effects = &engine::GameObject::Create("effects");
        effects->tag = "effect";
    }

    // Subscribes a handler in the name of the listener. The identity wrapper keeps the handler out
    // of template deduction: the argument types come from the event alone, and a plain lambda can
    // then convert to the std::function.
    template <class... A>
    void Record(engine::Event<A...>& event, std::type_identity_t<std::function<void(A...)>> handler) {
        event.AddCallback(listener, std::move(handler));
    }

    /// The shipped player standing on the ground, its first frames run.
    Player& Spawn(Vector2 at = {0, STANDING_Y}) {
        engine::GameObject* made = engine::AssetCatalog::Main().Instantiate("player");
        // A fatal assertion needs a function returning void, and this one returns a reference,
        // hence the non-fatal check.
        EXPECT_NE(made, nullptr);
        made->transform().SetPosition({at.x, at.y, 0});
        // Pushes the new position to the physics world before the first step, so that the ground
        // checks start from where the player was placed and not from where the prefab was created.
        engine::Physics2D::SyncTransforms();
        player = made->GetComponent<Player>();
        controller = player->controller();
        spine = player->m_spine.Get();
        // Gives the player 0.3 s to run its start-up and settle on the ground. The pointers above
        // are plain copies, so they go stale once the player is destroyed and are set anew by the
        // next Spawn.
        harness.Step(0.3);
        return *player;
    }
    std::string Layer() const { return engine::Layers::LayerToName(player->gameObject().layer); }
    // Takes damage as a positive number and negates it, so Hurt(10) lowers health by 10. It goes
    // through the hub, which updates the model as well as the player; tests that want the player's
    // reaction alone invoke the health event directly.
    void Hurt(int damage) { GameController::UpdateHealth(-damage, "23-object-monster", "monster"); }
    // Counts active objects carrying a jump effect anywhere in the scene, so callers compare with
    // an earlier count and not with zero.
    int CountEffects() const {
        int count = 0;
        for (auto* o : engine::GameObject::FindActiveObjects()) count += o->GetComponent<EffectJump>() != nullptr;
        return count;
    }

    /// Warnings of the player itself (the sound service is absent here and says so).
    int PlayerWarnings() const {
        // A search from the end limited to position 0 is a prefix test: the message has to begin
        // with "Player:", not just contain it.
        int count = 0;
        for (const auto& entry : log.Entries())
            count += entry.type == engine::LogType::Warning && entry.message.rfind("Player:", 0) == 0;
        return count;
    }
    // Joins the captured messages so that a failed warning count prints what was logged.
    std::string Logged() const {
        std::string text;
        for (const auto& entry : log.Entries()) text += entry.message + "\n";
        return text;
    }

    struct Stop {
        float time;
        bool finish;
    };

    // Declared first, so it is built before the log capture and destroyed after it.
    engine::Harness harness;
    engine::LogCapture log;
    engine::GameObject* listener = nullptr;
    engine::GameObject* effects = nullptr;
    Player* player = nullptr;
    CharacterController2D* controller = nullptr;
    engine::SkeletonAnimation* spine = nullptr;
    std::vector<Stop> stops;
    std::vector<float> resumes;
    std::vector<float> revives;
};

}  // namespace

TEST_F(PlayerTest, TheShippedPlayerWalksJumpsTurnsAndSmokes) {
    Spawn();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(spine, nullptr);
    EXPECT_EQ(MainModel::currentPlayer.Get(), player);
    EXPECT_TRUE(player->isGround());
    EXPECT_TRUE(player->isAnim()) << "the skeleton has the bone \"gun\"";
    EXPECT_EQ(player->layerPlayer(), "player");
    EXPECT_EQ(player->layerEffect(), &effects->transform());
    EXPECT_EQ(player->m_aimAnim->transform().parent(), &effects->transform());
    EXPECT_FALSE(player->m_aimAnim->activeSelf());
    EXPECT_EQ(player->Direction(), 1);

    // The left action is sent again before each of the 30 frames, as a held key would do, and the
    // release event ends the walk.
    for (int i = 0; i < 30; ++i) {
        InputController::leftAction.Invoke();
        harness.Frames(1);
    }
    EXPECT_LT(player->transform().position().x, -1.5f);
    EXPECT_EQ(player->Direction(), -1);
    EXPECT_TRUE(spine->GetComponent<engine::SpriteRenderer>()->flipX());
    InputController::releaseMove.Invoke();

    // Taken after the walk, so smoke left over from it does not count as jump smoke.
    const int smokeBefore = CountEffects();
    InputController::jumpAction.Invoke(true);
    // One frame between press and release lets the player see the jump as held before it is let
    // go.
    harness.Frames(1);
    InputController::jumpAction.Invoke(false);
    EXPECT_EQ(CountEffects(), smokeBefore + 1) << "jump smoke";
    EXPECT_EQ(player->m_animator->GetCurrentAnimatorStateInfo(0).name, "jump");
    harness.Step(1.0);
    EXPECT_TRUE(player->isGround());
    harness.Step(1.0);
    EXPECT_EQ(CountEffects(), smokeBefore) << "the smoke goes when its animation ends";
}

// Checks three timers that start with the same hit and end apart: immunity to damage after 0.5 s,
// input when the hit animation completes, and the collision layer after 1 s.
TEST_F(PlayerTest, AHitOpensItsWindowsBlinksAndLocksInputUntilTheHitAnimationCompletes) {
    Spawn();
    const float start = engine::Time::time;
    Hurt(10);
    EXPECT_EQ(MainModel::health, 90);
    EXPECT_TRUE(player->Immortal());
    EXPECT_FALSE(controller->inputAttached());
    EXPECT_FALSE(controller->m_activeLockX);
    EXPECT_EQ(Layer(), "ignore-hurt");

    // Track the blink, the input and the animation frame by frame.
    int hides = 0;
    bool wasVisible = true;
    // Negative means the input has not come back yet; the first frame that finds it attached
    // stores the time, and later frames leave it alone.
    float inputBack = -1.0f;
    bool sawHitState = false;
    while (engine::Time::time - start < 1.2f) {
        harness.Frames(1);
        const float t = engine::Time::time - start;
        // Counts changes from visible to hidden, not hidden frames, so a blink lasting several
        // frames adds one.
        if (wasVisible && !spine->meshVisible()) ++hides;
        wasVisible = spine->meshVisible();
        sawHitState |= player->m_animator->GetCurrentAnimatorStateInfo(0).name == "hit";
        if (inputBack < 0 && controller->inputAttached()) inputBack = t;
        // Runs on each frame inside the band, so several hits are tried and health has to stay at
        // 90 after each of them.
        if (t > 0.2f && t < 0.3f) {
            Hurt(10);  // inside the 0.5 s window: no effect at all
            EXPECT_EQ(MainModel::health, 90);
        }
        // This band and the next lie on either side of the 0.5 s limit. Their checks run when a
        // frame falls inside, which is certain only while a frame is shorter than the band's 0.03
        // s.
        if (t > 0.45f && t < 0.48f) {
            EXPECT_TRUE(player->Immortal());
        }
        if (t > 0.52f && t < 0.55f) {
            EXPECT_FALSE(player->Immortal());
        }
        if (t > 0.9f && t < 0.95f) {
            EXPECT_EQ(Layer(), "ignore-hurt");
        }
    }
    EXPECT_EQ(hides, 3) << "three blinks of 0.2 s";
    EXPECT_TRUE(spine->meshVisible());
    EXPECT_TRUE(sawHitState) << "the trigger \"Hit\" reached the state \"hit\"";
    EXPECT_GT(inputBack, 0.35f);
    EXPECT_LT(inputBack, 0.6f) << "when \"hit\" (0.4 s) completed, not at the time-out";
    EXPECT_TRUE(controller->m_activeLockX);
    EXPECT_EQ(Layer(), "player") << "1 s on the hurt-immune layer";
    EXPECT_EQ(PlayerWarnings(), 0) << Logged();

    // A hit while the layer is hurt-immune does not restart the layer's second.
    const float second = engine::Time::time;
    Hurt(10);
    EXPECT_EQ(MainModel::health, 80);
    harness.Step(0.6);
    // At 0.6 s the 0.5 s immunity is over, so this hit costs health. The layer still counts from
    // the previous hit and returns at 1.0 s; had it restarted, it would last until 1.6 s and the
    // check at 1.1 s would fail.
    Hurt(10);
    EXPECT_EQ(MainModel::health, 70);
    harness.Step(0.5);
    EXPECT_NEAR(engine::Time::time - second, 1.1f, 0.05f);
    EXPECT_EQ(Layer(), "player");
}

// Covers the fallback of the input lock. With no animation to report completion, the input is
// still held at 1.9 s and is back by 2.1 s, together with a single warning.
TEST_F(PlayerTest, AHitWhoseAnimationNeverCompletesGivesTheInputBackAfterTwoSeconds) {
    Spawn();
    player->m_animator = nullptr;  // no state machine: "hit" never plays
    Hurt(10);
    harness.Step(1.9);
    EXPECT_FALSE(controller->inputAttached());
    EXPECT_EQ(PlayerWarnings(), 0);
    harness.Step(0.2);
    EXPECT_TRUE(controller->inputAttached());
    EXPECT_TRUE(controller->m_activeLockX);
    EXPECT_EQ(PlayerWarnings(), 1) << Logged();
}

TEST_F(PlayerTest, DeathRunsItsTimelineToTheRestartAndARevivePutsThePlayerBack) {
    Spawn();
    const float start = engine::Time::time;
    Hurt(100);
    EXPECT_EQ(MainModel::health, 0);
    EXPECT_TRUE(player->isDead());
    EXPECT_TRUE(controller->stopped());
    EXPECT_FALSE(controller->inputAttached());
    EXPECT_TRUE(player->m_animator->GetBool("IsDead"));
    // Brackets the death effect: absent at 1.85 s, present at 1.95 s. The further 1.5 s ends at
    // 3.45 s, past both the stop event at 2.7 s and the revive offer at 3.2 s.
    harness.Step(1.85);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<EffectDead>(), nullptr);
    harness.Step(0.1);
    ASSERT_NE(engine::GameObject::FindObjectOfType<EffectDead>(), nullptr) << "the death effect at 1.9 s";
    EXPECT_FALSE(spine->meshVisible());
    harness.Step(1.5);
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_FALSE(stops.empty());
    EXPECT_FALSE(stops.front().finish);
    EXPECT_NEAR(stops.front().time - start, 1.9f + 0.8f, 0.05f) << "when the effect (0.8 s) ends";
    ASSERT_EQ(revives.size(), 1u) << "no heart: the revive offer opens";
    EXPECT_NEAR(revives[0] - start, 1.9f + 0.8f + 0.5f, 0.05f);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<EffectDead>(), nullptr);
    EXPECT_EQ(PlayerWarnings(), 0) << "no time-out while dead\n" << Logged();

    // The revive at a save point: one unit below it, shown and resumed 0.1 s later.
    MainModel::health = MainModel::maxHealth;
    // The move happens inside the event call, so the position is checked before any frame runs: a
    // save point at (3, 4) puts the player at (3, 3). Showing and resuming wait for the clock.
    GameController::loadSavePointEvent.Invoke(Vector2(3, 4));
    EXPECT_FALSE(player->m_animator->GetBool("IsDead"));
    EXPECT_FLOAT_EQ(player->transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(player->transform().position().y, 3.0f);
    const float revived = engine::Time::time;
    harness.Step(0.05);
    EXPECT_TRUE(resumes.empty());
    harness.Step(0.1);
    ASSERT_EQ(resumes.size(), 1u);
    EXPECT_NEAR(resumes[0] - revived, 0.1f, 0.02f);
    EXPECT_TRUE(spine->meshVisible());
    EXPECT_FALSE(controller->stopped());
    EXPECT_TRUE(controller->inputAttached());
    EXPECT_FALSE(MainModel::immortalRevival) << "no shield in the normal mode";
    // The player was put back in the air at y 3, so it needs time to fall before the ground and
    // idle checks hold.
    harness.Step(2.0);
    EXPECT_TRUE(player->isGround());
    EXPECT_EQ(player->m_animator->GetCurrentAnimatorStateInfo(0).name, "idle");
}

TEST_F(PlayerTest, ARevivedPlayerIsShieldedForThreeSecondsOnlyInTheChallengeAndAutoFireModes) {
    struct Case {
        ModeType mode;
        bool shield;
    };
    // Each mode gets a fresh player in the same world. The two modes without a shield go through
    // the same timed checks and expect it to be off throughout.
    for (const Case c : {Case{ModeType::Normal, false}, Case{ModeType::Challenge, true}, Case{ModeType::AutoFire, true},
                         Case{ModeType::Helicopter, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        MainModel::modePlaying = c.mode;
        Spawn({5, STANDING_Y});
        // Read after Spawn has settled the player, so the comparison uses its real resting place
        // and not the requested one.
        const Vector2 at{player->transform().position().x, player->transform().position().y};
        GameController::loadSavePointEvent.Invoke(std::nullopt);
        EXPECT_FLOAT_EQ(player->transform().position().x, at.x) << "no position: stays where it died";
        harness.Step(0.15);
        EXPECT_EQ(MainModel::immortalRevival, c.shield);
        EXPECT_EQ(player->m_effectShield->activeSelf(), c.shield);
        // Brackets the end of the shield: 2.95 s after the event it is unchanged, and at 3.15 s it
        // is gone.
        harness.Step(2.8);
        EXPECT_EQ(MainModel::immortalRevival, c.shield);
        harness.Step(0.2);
        EXPECT_FALSE(MainModel::immortalRevival);
        EXPECT_FALSE(player->m_effectShield->activeSelf());
        // Removed at once, so that the next case's events do not reach two players. The shield
        // flag is static and is cleared by hand for the same reason.
        engine::DestroyImmediate(&player->gameObject());
        MainModel::immortalRevival = false;
    }
}

// Invokes the health event directly, so what is seen is the player's own handler. The second
// argument tells a heal (true) from damage (false).
TEST_F(PlayerTest, HelicopterHitsAndHealsLeaveTheProtectionWindowsAlone) {
    Spawn();
    // A heal only restarts the heal flash.
    GameController::updateHealthEvent.Invoke(1.0f, true);
    EXPECT_TRUE(player->m_effectBuffHp->activeSelf());
    EXPECT_FALSE(player->Immortal());
    EXPECT_TRUE(controller->inputAttached());
    EXPECT_EQ(Layer(), "player");

    // The helicopter handles its own damage.
    MainModel::modePlaying = ModeType::Helicopter;
    GameController::updateHealthEvent.Invoke(0.5f, false);
    EXPECT_FALSE(player->Immortal());
    EXPECT_TRUE(controller->inputAttached());
    EXPECT_EQ(Layer(), "player");
}

TEST_F(PlayerTest, ADestroyedPlayerIsNeverRead) {
    Spawn();
    // The frame that follows lets the destruction take effect. From here on the fixture's player,
    // controller and spine pointers must not be used, and the test reads the static model instead.
    engine::Destroy(&player->gameObject());
    harness.Frames(1);
    EXPECT_EQ(MainModel::currentPlayer.Get(), nullptr);
    EXPECT_FALSE(MainModel::IsReduceHealth());
    // A value other than 0 or full makes a wrong change visible: if the hit of 10 were applied,
    // the model would read 40.
    MainModel::health = 50;
    Hurt(10);  // ignored: no character to be hurt
    GameController::updateHealthEvent.Invoke(0.2f, false);
    GameController::loadSavePointEvent.Invoke(Vector2(0, 0));
    InputController::rightAction.Invoke();
    // Leaves time for delayed work started by these events to show itself before health is
    // compared.
    harness.Step(0.5);
    EXPECT_EQ(MainModel::health, 50);
}

namespace {

// The player with the shipped configuration records: weapons with their magazines.
class PlayerDressingTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(game_tests::MakeShippedConfig(config));
        // Subscribed after the configuration is built, so the list holds the ammunition
        // announcements made from then on, as pairs of weapon and rounds.
        Record(GameController::onUpdateAmmoWeaponEvent,
               [this](int weapon, int ammo) { announced.emplace_back(weapon, ammo); });
    }
    void TearDown() override { PlayerTest::TearDown(); }
    /// Names of the attachments the skeleton's skin now holds.
    std::set<std::string> Worn() const {
        // Slots without an attachment are skipped, so a name is present only while a slot really
        // holds it.
        std::set<std::string> names;
        const engine::Skeleton* skeleton = spine->skeleton();
        for (const engine::Slot& slot : skeleton->slots()) {
            if (const engine::Attachment* a = slot.attachment()) names.insert(a->name);
        }
        return names;
    }
    ConfigLoader* config = nullptr;
    std::vector<std::pair<int, int>> announced;
};

}  // namespace

TEST_F(PlayerDressingTest, TheLevelStartsDressedAndArmedAndSwapsRedressAndRefill) {
    // Both choices have to be in the model before Spawn, since the player dresses and arms itself
    // during its first frames.
    MainModel::m_currentSkin = 2;
    MainModel::m_currentWeapon = 3;
    Spawn();
    EXPECT_EQ(MainModel::defaultWeapon, 3);
    EXPECT_TRUE(Worn().count("body_2")) << "character skin \"2\"";
    EXPECT_TRUE(Worn().count("gun_3")) << "weapon skin \"gun_3\"";
    EXPECT_EQ(MainModel::maxAmmoWeapon[3], 32);
    EXPECT_EQ(MainModel::currentAmmoWeapon[3], 32);
    ASSERT_FALSE(announced.empty());
    // Start-up may announce more than once, so the last entry is the one compared.
    EXPECT_EQ(announced.back(), std::make_pair(3, 32));

    // A swap of skin and weapon during the level: redressed, flagged, the weapon refilled.
    announced.clear();
    // The arguments are skin 1 and weapon 5. The list was cleared just before, so the exact
    // comparison below also proves that the swap announces a single time.
    MainController::swapComboEvent.Invoke(1, 5);
    EXPECT_TRUE(Worn().count("body_1"));
    EXPECT_TRUE(Worn().count("gun_5"));
    EXPECT_TRUE(player->changedCharacter());
    EXPECT_EQ(MainModel::currentAmmoWeapon[5], 40);
    EXPECT_EQ(announced, (std::vector<std::pair<int, int>>{{5, 40}}));

    // A team member keeps its own ammunition; an empty one shows the reload icon.
    MainModel::currentAmmoWeapon[4] = 0;
    MainModel::maxAmmoWeapon[4] = 36;
    MainController::changeCharacterEvent.Invoke(3, 4);
    EXPECT_TRUE(Worn().count("gun_4"));
    EXPECT_EQ(MainModel::currentAmmoWeapon[4], 0);
    EXPECT_TRUE(player->m_reload->activeSelf());
    EXPECT_TRUE(player->m_animator->GetBool("IsReload"));
}

TEST_F(PlayerDressingTest, OpeningADoorHoldsTheInputForOnePointThreeSeconds) {
    Spawn();
    EXPECT_FLOAT_EQ(player->OpenDoor(), 1.3f);
    EXPECT_TRUE(player->locked());
    EXPECT_FALSE(controller->inputAttached());
    // Brackets the hold: still locked at 1.25 s, released by 1.35 s.
    harness.Step(1.25);
    EXPECT_FALSE(controller->inputAttached());
    harness.Step(0.1);
    EXPECT_FALSE(player->locked());
    EXPECT_TRUE(controller->inputAttached());
}

// Does its own spawning instead of calling Spawn, whose 0.3 s of stepping would run past the start
// of the descent. The spine pointer therefore stays null in this test.
TEST_F(PlayerDressingTest, APlayerPlacedHighParachutesWithLockedJumpsUntilItLands) {
    engine::GameObject* made = engine::AssetCatalog::Main().Instantiate("player");
    ASSERT_NE(made, nullptr);
    made->transform().SetPosition({0, 4, 0});
    engine::Physics2D::SyncTransforms();  // placed before its first frame, as a level places it
    player = made->GetComponent<Player>();
    controller = player->controller();
    harness.Frames(3);
    EXPECT_TRUE(controller->IsFlying);
    EXPECT_TRUE(controller->m_lockJump);
    // While flying, the body falls with the player's own gravity scale; landing sets it to 3, as
    // checked at the end.
    EXPECT_FLOAT_EQ(made->GetComponent<engine::Rigidbody2D>()->gravityScale(), player->m_gravityScale);
    EXPECT_EQ(player->m_animator->GetCurrentAnimatorStateInfo(0).name, "parachute");
    // Pressed in mid-air, where the jump lock holds. The player has to be off the ground now and
    // land normally afterwards.
    InputController::jumpAction.Invoke(true);
    EXPECT_FALSE(player->isGround());
    harness.Step(3.0);
    EXPECT_TRUE(player->isGround());
    EXPECT_FALSE(controller->IsFlying);
    EXPECT_FALSE(controller->m_lockJump);
    EXPECT_FLOAT_EQ(made->GetComponent<engine::Rigidbody2D>()->gravityScale(), 3.0f);
    EXPECT_EQ(player->m_animator->GetCurrentAnimatorStateInfo(0).name, "idle");
}

TEST_F(PlayerTest, CarriersHandThePlayerBackToItsOwnParentUpright) {
    Spawn();
    engine::Transform* home = player->transform().parent();
    auto& lift = engine::GameObject::Create("lift");
    lift.transform().SetPosition({2, 0, 0});
    // A scale other than one makes the scale check meaningful: a reset has to restore the player's
    // local scale as well as its parent.
    lift.transform().SetLocalScale({2, 2, 1});
    player->transform().SetParent(&lift.transform(), true);
    player->LockMove();
    EXPECT_FALSE(controller->m_activeMoveLeft);
    // Taken after the move onto the lift, so it is the world position that the hand-back has to
    // preserve.
    const engine::Vector3 at = player->transform().position();
    player->ResetPlayer();
    EXPECT_EQ(player->transform().parent(), home);
    EXPECT_EQ(player->transform().localScale(), engine::Vector3::one());
    EXPECT_NEAR(player->transform().position().x, at.x, 1e-4f) << "keeps its world position";
    EXPECT_FALSE(controller->m_activeMoveLeft) << "ResetPlayer leaves the move flags";
    // The two resets divide the work: ResetPlayer restores parent and scale, while ResetState
    // gives back the movement that LockMove took away.
    player->ResetState();
    EXPECT_TRUE(controller->m_activeMoveLeft);
    EXPECT_TRUE(controller->m_activeMoveRight);
    EXPECT_EQ(player->GetComponent<engine::Rigidbody2D>()->interpolation(),
              engine::RigidbodyInterpolation2D::Interpolate);
    EXPECT_EQ(player->GetCollider(), player->GetComponent<engine::BoxCollider2D>());
}
