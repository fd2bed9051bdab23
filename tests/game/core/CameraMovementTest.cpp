/*
 * Drives the game's cameras through the same static events the game raises, then steps the harness
 * and reads the follow point, lens, confiner, impulses or camera position. One fixture builds the
 * full rig, in which a follow point trails the player and a virtual camera follows that point; the
 * other builds the plain camera, which moves its own object and stops at border colliders. Both
 * switch the camera object on only after its fields are set. Background layers and cutscene blends
 * are tested on the full rig, whose camera and brain they need.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraConfiner2D.h"
#include "engine/render/ImpulseListener.h"
#include "engine/render/ImpulseManager.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/testing/Harness.h"
#include "game/core/BackgroundParallax.h"
#include "game/core/CameraBlendController.h"
#include "game/core/CameraMovement.h"
#include "game/core/CameraMovementNormal.h"
#include "game/core/CutSceneController.h"
#include "game/core/GameController.h"
#include "game/frame/MainModel.h"
#include "game/frame/PlayerCharacter.h"
#include "game/frame/TimeScaleArbiter.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/modes/moto/MotoController.h"

using namespace game;
using engine::Vector2;
using engine::Vector3;

namespace {

// These events are static and outlive a test. The revive test registers a callback that captures a
// local vector by reference, so one left registered would write to a dead object when a later test
// raises the event.
void ClearHub() {
    GameController::buffHeartEvent.Clear();
    GameController::zoomCameraEvent.Clear();
}

/// The main-map camera rig as the level scene has it, around a player standing at the origin.
class CameraMovementTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RenderModule::RegisterComponents();
        engine::Physics2D::RegisterComponents();
        // The impulse list is static, so shakes begun by an earlier test would otherwise still
        // count in this one.
        engine::ImpulseManager::Clear();
        player = &engine::GameObject::Create("player");
        player->tag = "Player";

        follow = &engine::GameObject::Create("camera-follow");
        auto& virtualObject = engine::GameObject::Create("player-camera");
        playerCamera = virtualObject.AddComponent<engine::VirtualCamera>();
        playerCamera->SetFollow(&follow->transform());
        playerCamera->SetLensOrthographicSize(5.0f);
        confiner = virtualObject.AddComponent<engine::CameraConfiner2D>();
        virtualObject.AddComponent<engine::ImpulseListener>();
        shaker = engine::GameObject::Create("camera-shaker").AddComponent<engine::ImpulseSource>();

        main = &engine::GameObject::Create("main-camera");
        main->tag = "MainCamera";
        // Kept inactive while components are added and references assigned, so the camera doesn't
        // wake with an empty follow target, virtual camera or shaker.
        main->SetActive(false);
        main->AddComponent<engine::Camera>();
        brain = main->AddComponent<engine::CameraBrain>();
        camera = main->AddComponent<CameraMovement>();
        camera->m_cameraFollowTarget = follow->transform();
        camera->m_camera = *playerCamera;
        camera->m_shaker = *shaker;
        main->SetActive(true);
        // The rig gets two frames to start up and find its player before a test reads it.
        harness.Frames(2);
    }
    void TearDown() override { ClearHub(); }

    void Place(Vector2 at) { player->transform().SetPosition({at.x, at.y, 0}); }
    float FollowY() const { return follow->transform().position().y; }

    engine::Harness harness;
    // Non-owning pointers to what SetUp creates; the fixture never deletes them.
    engine::GameObject* player = nullptr;
    engine::GameObject* follow = nullptr;
    engine::GameObject* main = nullptr;
    engine::VirtualCamera* playerCamera = nullptr;
    engine::CameraConfiner2D* confiner = nullptr;
    engine::ImpulseSource* shaker = nullptr;
    engine::CameraBrain* brain = nullptr;
    CameraMovement* camera = nullptr;
};

}  // namespace

TEST_F(CameraMovementTest, TheViewRisesOnlyWithTheGroundOrABigRiseAndDropsAtOnce) {
    // SetUp never hands the player to the camera, so this also shows that the camera found it by
    // itself.
    ASSERT_EQ(camera->target(), player);
    EXPECT_FLOAT_EQ(camera->targetY(), 0.0f);
    // The steps run in order on one camera, each starting from the height the last one left. At 7
    // the player is 4 above the ground height of 3 and the view rises; at 1 it is below 7 and the
    // view drops; at 2.5 it is only 1.5 above 1, so the view stays.
    struct Step {
        const char* what;
        float playerY;
        // Empty when the step raises no ground event, which is how a jump is told apart from
        // standing on something at the same height.
        std::optional<float> ground;  // the controller's ground-height event
        float targetY;
    };
    const Step steps[] = {
        {"a jump of 3 units", 3.0f, std::nullopt, 0.0f},
        {"standing on a ledge 3 units higher", 3.0f, 3.0f, 3.0f},
        {"rising 4 units above the ground height", 7.0f, std::nullopt, 7.0f},
        {"falling below it", 1.0f, std::nullopt, 1.0f},
        {"a little above it again", 2.5f, std::nullopt, 1.0f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Place({0, s.playerY});
        if (s.ground) GameController::UpdateTargetYCamera(*s.ground);
        harness.Frames(1);
        EXPECT_FLOAT_EQ(camera->targetY(), s.targetY);
    }
}

TEST_F(CameraMovementTest, TheFollowPointIsSmoothedByTheZoomedSmoothingTime) {
    // The zoom ratio stretches the smoothing time: 0.2 s at ratio 1 and 0.4 s at ratio 2, so the
    // same 10 unit step is covered more slowly when zoomed out.
    for (float ratio : {1.0f, 2.0f}) {
        SCOPED_TRACE(ratio);
        GameController::ZoomCamera(ratio, 0.0f);
        Place({0, 0});
        follow->transform().SetPosition({0, 0, 0});
        harness.Frames(30);  // settle
        // Only the player is moved away after this reset, so the next frame is the first step of a
        // fresh 0 to 10 approach and can be compared with a single SmoothDamp call.
        follow->transform().SetPosition({0, 0, 0});
        Place({10, 0});
        float velocity = 0.0f;
        harness.Frames(1);
        // The camera's own velocity was 0 after settling on the same point.
        const float expected = engine::Mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.2f * ratio, engine::Mathf::INFINITY_F,
                                                         engine::Time::deltaTime);
        EXPECT_NEAR(follow->transform().position().x, expected, 0.05f);
        // The tolerance above could also accept a point that hasn't moved at all, so these two
        // bounds require real movement that stops short of the player.
        EXPECT_GT(follow->transform().position().x, 0.0f);
        EXPECT_LT(follow->transform().position().x, 10.0f);
    }
}

TEST_F(CameraMovementTest, ZoomsAtOnceOrLinearlyOverTheirTime) {
    // Ratios multiply the lens size of 5 given in SetUp, so 1.5 means 7.5.
    GameController::ZoomCamera(1.5f, 0.0f);
    EXPECT_FLOAT_EQ(playerCamera->lensOrthographicSize(), 7.5f);
    // Back to 5 first, so the timed zoom has a distance to cover: 5 to 7.5 over 2 s passes 6.25
    // after 1 s.
    GameController::ZoomCamera(1.0f, 0.0f);
    GameController::ZoomCamera(1.5f, 2.0f);
    harness.Step(1.0);
    EXPECT_NEAR(playerCamera->lensOrthographicSize(), 6.25f, 0.05f);
    // Total time is 2.05 s, just past the end, where the size must rest on the target and not run
    // beyond it.
    harness.Step(1.05);
    EXPECT_NEAR(playerCamera->lensOrthographicSize(), 7.5f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->targetSize(), 7.5f);
}

TEST_F(CameraMovementTest, ATeleportIntoAnotherAreaSwitchesTheBorderFourFramesLater) {
    // The areas are triggers, which mark a region without blocking anything.
    auto border = [](const char* name, Vector2 at, Vector2 size) {
        auto& object = engine::GameObject::Create(name);
        object.transform().SetPosition({at.x, at.y, 0});
        auto* box = object.AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return box;
    };
    // The first area spans x -20 to 20 and the second 80 to 120, both y -10 to 10. The teleport to
    // (100, 2) therefore falls in the second, and the one to (500, 0) in neither.
    engine::BoxCollider2D* first = border("Boder-0", {0, 0}, {40, 20});
    engine::BoxCollider2D* second = border("Boder-1", {100, 0}, {40, 20});
    camera->borders = {engine::Ref<engine::Collider2D>(*first), engine::Ref<engine::Collider2D>(*second)};
    harness.Frames(1);

    // The frames below add up to four: nothing has changed after two, the shape is set after three
    // and the confiner is on after four.
    GameController::MaskTeleClosed({100, 2, 0});
    harness.Frames(2);
    EXPECT_EQ(confiner->boundingShape(), nullptr);  // not yet
    harness.Frames(1);
    EXPECT_EQ(confiner->boundingShape(), second);  // set while switched off...
    EXPECT_FALSE(confiner->enabled());
    harness.Frames(1);
    EXPECT_TRUE(confiner->enabled());  // ...and confining from the fourth frame

    // Outside every area: back to the confiner's own border (none here), and it stays off.
    GameController::MaskTeleClosed({500, 0, 0});
    // One frame more than the switch takes, so a confiner that came back on late would be caught.
    harness.Frames(5);
    EXPECT_EQ(confiner->boundingShape(), nullptr);
    EXPECT_FALSE(confiner->enabled());
}

TEST_F(CameraMovementTest, TheReviveMovesTheBorderToTheSavePointAndSendsTheHeartHalfASecondLater) {
    std::vector<Vector2> hearts;
    // The callback stands in for whatever receives the heart and records where each one is sent,
    // so the test can check both the count and the place.
    GameController::buffHeartEvent.AddCallback(main, [&](Vector2 at) { hearts.push_back(at); });
    MainModel::savePoint = Vector2(12, 4);
    GameController::updateRevivalCameraEvent.Invoke({12, 4, 0});
    // The height is taken over as the event is raised, with no frame in between; only the heart
    // waits.
    EXPECT_FLOAT_EQ(camera->targetY(), 4.0f);
    // The two steps bracket the delay: no heart 0.05 s before it, exactly one 0.05 s after it.
    harness.Step(CameraMovement::REVIVE_DELAY - 0.05);
    EXPECT_TRUE(hearts.empty());
    harness.Step(0.1);
    ASSERT_EQ(hearts.size(), 1u);
    EXPECT_EQ(hearts[0], Vector2(12, 4));
}

TEST_F(CameraMovementTest, ShakesAreImpulsesOfTheirDurationShapeAndStrength) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*raise)();
        float duration;
        engine::ImpulseShape shape;
        float strength;
    };
    const Case cases[] = {
        {"shake", [] { GameController::ShakeCamera(); }, 0.2f, engine::ImpulseShape::Explosion, 1.0f},
        {"weak shake", [] { GameController::ShakeCameraWeak(); }, 0.2f, engine::ImpulseShape::Explosion, 0.3f},
        {"custom loop", [] { GameController::ShakeCameraCustomLoop(0.5f, 0.1f); }, 0.1f,
         engine::ImpulseShape::Explosion, 0.5f},
        {"loop", [] { GameController::ShakeCameraLoop(1.5f); }, 1.5f, engine::ImpulseShape::Custom, 3.0f},
        {"vibrate", [] { GameController::VibrateCamera(2.0f); }, 0.1f, engine::ImpulseShape::Rumble, 2.0f},
        {"vibrate y", [] { GameController::VibrateCameraY(); }, 0.5f, engine::ImpulseShape::Explosion, 0.5f},
    };
    // With a default x velocity of 0.2, the peak may reach 0.2 times the strength: 0.06 for the
    // weak shake at 0.3, 0.6 for the loop at 3.
    shaker->SetDefaultVelocity({0.2f, 0.2f, 0});
    // The loop uses this curve as its shape. Its keys stay between -1 and 1, so it can't push the
    // peak past the bound checked below.
    camera->m_shakeLoopCurve = {{0, 0}, {0.2f, 1}, {0.6f, -1}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Shakes left from the previous case would raise the count above 1 and add to the measured
        // peak.
        engine::ImpulseManager::Clear();
        c.raise();
        EXPECT_FLOAT_EQ(shaker->impulseDuration(), c.duration);
        EXPECT_EQ(shaker->impulseShape(), c.shape);
        EXPECT_EQ(engine::ImpulseManager::activeCount(), 1);
        // The strength scales the source's default velocity: the peak felt is proportional.
        float peak = 0.0f;
        // Sixty samples spread over the shake's own duration, each taken before its step, so short
        // and long shakes are measured equally finely and the peak is unlikely to fall between two
        // samples.
        for (int i = 0; i < 60; ++i) {
            peak = std::max(peak, std::fabs(engine::ImpulseManager::GetImpulseAt({0, 0, 0}).x));
            harness.Step(c.duration / 60.0f);
        }
        EXPECT_GT(peak, 0.0f);
        // The small allowance covers float rounding only; a strength that was ignored would break
        // the bound for the weak shake.
        EXPECT_LE(peak, 0.2f * c.strength + 1e-4f);
    }
    // A revival at the save point clears the shakes.
    GameController::ShakeCamera();
    GameController::DoRevival();
    EXPECT_EQ(engine::ImpulseManager::activeCount(), 0);
}

TEST_F(CameraMovementTest, TheFirstCameraActivationIsIgnoredAndTheFinishStopsFollowing) {
    auto& zoneObject = engine::GameObject::Create("zone-camera");
    auto* zone = zoneObject.AddComponent<engine::VirtualCamera>();
    zone->SetLensOrthographicSize(8.0f);
    camera->OnVirtualCameraActive(playerCamera, nullptr);  // the level's own first camera
    EXPECT_EQ(camera->liveCamera(), playerCamera);
    // Coming from another camera, unlike the first call with its null predecessor, this activation
    // is a real switch to the zone's camera.
    camera->OnVirtualCameraActive(zone, playerCamera);
    EXPECT_EQ(camera->liveCamera(), zone);

    GameController::Finish({1, 0, 0}, {5, 0, 0});
    EXPECT_TRUE(camera->stopped());
    // Read after the finish, so the check below compares against the point where following
    // stopped, wherever that is.
    const Vector3 at = follow->transform().position();
    Place({30, 9});
    harness.Frames(5);
    EXPECT_EQ(follow->transform().position(), at);
}

namespace {

/// The motorbike rider as the core knows it: the saved model's current rider.
class Rider final : public PlayerCharacter {
    ENGINE_COMPONENT(Rider)
    bool Immortal() const override { return false; }
    bool isDead() const override { return false; }
};

}  // namespace

// In a motorbike level the camera follows the rider, not the tagged player, and stops when the
// ride is finished.
TEST_F(CameraMovementTest, AMotorbikeLevelsCameraFollowsTheRiderUntilTheRideIsFinished) {
    // The mode and the rider have to be set, and the rider placed, before the rig is switched on,
    // because the camera picks its target and jumps to it while starting up.
    MainModel::modePlaying = ModeType::Moto;
    auto& riderObject = engine::GameObject::Create("rider");
    MainModel::currentRider = engine::Ref<PlayerCharacter>(riderObject.AddComponent<Rider>());
    riderObject.transform().SetPosition({20, 3, 0});
    auto& rideFollow = engine::GameObject::Create("ride-follow");
    auto& rig = engine::GameObject::Create("ride-camera");
    rig.SetActive(false);
    auto* rideCamera = rig.AddComponent<CameraMovement>();
    rideCamera->m_cameraFollowTarget = rideFollow.transform();
    // The ride rig shares the fixture's virtual camera but has its own follow point, so the checks
    // below read only what this camera moves.
    rideCamera->m_camera = *playerCamera;
    rig.SetActive(true);
    harness.Frames(2);
    // The tagged player still stands at the origin, so (20, 3) can only have come from the rider.
    EXPECT_EQ(rideFollow.transform().position(), Vector3(20, 3, 0)) << "the follow point jumps onto the rider";

    // The ride ends through the motorbike controller's own finish, not the one used in the
    // main-map test.
    MotoController::Finish();
    EXPECT_TRUE(rideCamera->stopped());
    riderObject.transform().SetPosition({40, 3, 0});
    harness.Frames(5);
    EXPECT_EQ(rideFollow.transform().position(), Vector3(20, 3, 0));
}

// ---- The plain follow camera of the challenge scene -------------------------------------------

namespace {

// Sets up a camera that moves its own object, with no virtual camera or follow point. Its lens
// size of 5 is half the view's height, which the border checks below rely on.
class CameraMovementNormalTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RenderModule::RegisterComponents();
        engine::Physics2D::RegisterComponents();
        player = &engine::GameObject::Create("player");
        player->tag = "Player";
        main = &engine::GameObject::Create("main-camera");
        main->tag = "MainCamera";
        // The depth of -10 is set here so that a test can check that following leaves it alone.
        main->transform().SetPosition({0, 0, -10});
        main->SetActive(false);
        view = main->AddComponent<engine::Camera>();
        view->SetOrthographicSize(5.0f);
        camera = main->AddComponent<CameraMovementNormal>();
        camera->m_borderLayerMask = 1 << BORDER_LAYER;
        main->SetActive(true);
    }
    static constexpr int BORDER_LAYER = 17;

    void Wall(const char* name, Vector2 at, Vector2 size) {
        auto& object = engine::GameObject::Create(name);
        object.layer = BORDER_LAYER;
        object.transform().SetPosition({at.x, at.y, 0});
        object.AddComponent<engine::BoxCollider2D>()->SetSize(size);
    }
    // Moves the player and lets 3 s pass, enough for the smoothing to die out, so the result is
    // where the camera comes to rest and not a point on the way.
    Vector3 Settled(Vector2 playerAt) {
        player->transform().SetPosition({playerAt.x, playerAt.y, 0});
        harness.Step(3.0);
        return main->transform().position();
    }

    engine::Harness harness;
    engine::GameObject* player = nullptr;
    engine::GameObject* main = nullptr;
    engine::Camera* view = nullptr;
    CameraMovementNormal* camera = nullptr;
};

}  // namespace

TEST_F(CameraMovementNormalTest, TheCentreSitsOneUnitAboveTheFollowedHeightInsideTheBorders) {
    // Without borders the camera is unlimited.
    Vector3 at = Settled({30, 0});
    EXPECT_NEAR(at.x, 30.0f, 0.05f);
    EXPECT_NEAR(at.y, CameraMovementNormal::VIEW_ABOVE, 0.05f);
    EXPECT_FLOAT_EQ(at.z, -10.0f);

    // Borders left and below: the view stops at them.
    Wall("left", {-20, 0}, {1, 100});
    Wall("floor", {0, -10}, {200, 1});
    harness.Frames(2);
    // The player stands close to both walls, where a view centred on it would reach past them. The
    // centre stops half a view away instead: at y -9.5 + 5 = -4.5, and on x by the half height
    // times the aspect ratio.
    at = Settled({-19, -9});
    const float halfWidth = 5.0f * view->aspect();
    EXPECT_NEAR(at.x, -19.5f + halfWidth, 0.1f);
    EXPECT_NEAR(at.y, -9.5f + 5.0f, 0.1f);
}

TEST_F(CameraMovementNormalTest, AWaveHoldsTheViewForTwoSecondsThenGoesBackToTheBoss) {
    // Starting from the boss gives the wave something to go back to, which a start from the
    // player's view would not show.
    GameController::BeginBoss({20, 3, 0});
    EXPECT_EQ(camera->state(), CameraMovementNormal::State::Boss);
    ChallengeController::updateCameraEvent.Invoke({-5, 0, 0});
    EXPECT_EQ(camera->state(), CameraMovementNormal::State::Wave);
    // At 1.9 s the wave still holds the view and at 2.1 s it no longer does, which pins the hold
    // to about 2 s without depending on the exact frame.
    harness.Step(1.9);
    EXPECT_EQ(camera->state(), CameraMovementNormal::State::Wave);
    harness.Step(0.2);
    EXPECT_EQ(camera->state(), CameraMovementNormal::State::Boss);
    GameController::ReadyPlay();
    EXPECT_EQ(camera->state(), CameraMovementNormal::State::Player);

    // The ground height is taken only while following the player.
    GameController::UpdateTargetYCamera(2.0f);
    EXPECT_FLOAT_EQ(camera->targetY(), 2.0f);
    // After the finish the camera no longer follows the player, so the height of 6 is dropped and
    // the earlier 2 stays.
    GameController::Finish({0, 0, 0}, {40, 1, 0});
    GameController::UpdateTargetYCamera(6.0f);
    EXPECT_FLOAT_EQ(camera->targetY(), 2.0f);
}

// ---- Background layers and cutscene blends ---------------------------------------------------

TEST_F(CameraMovementTest, ABackgroundLayerFollowsItsShareOfTheCameraAndJumpsByAThirdOfItsWidth) {
    auto* view = main->GetComponent<engine::Camera>();
    view->SetOrthographicSize(2.5f);
    // Half the view's width in world units. The sprite is 6 of these wide, so a third of it, the
    // length of one jump, is 2 of them: exactly one view.
    const float halfWidth = 2.5f * view->aspect();
    auto& object = engine::GameObject::Create("hills");
    object.AddComponent<engine::SpriteRenderer>()->SetSize({6 * halfWidth, 6});  // three views wide
    auto* layer = object.AddComponent<BackgroundParallax>();
    layer->m_parallaxEffect = 0.5f;
    layer->m_camera = *view;
    layer->Init(-1.0f, {0, 0, 0});

    layer->Execute({4, 0, 0});
    EXPECT_FLOAT_EQ(object.transform().position().x, 2.0f);  // half of the camera's motion
    EXPECT_FLOAT_EQ(layer->startPosX(), 0.0f);
    // The camera has run past the layer: it jumps ahead by a third of its width.
    const float past = (halfWidth + 1.0f) / 0.5f;
    // With a share of 0.5 the camera gains half its own travel on the layer, so here it is
    // halfWidth + 1 ahead, one unit more than half a view.
    layer->Execute({past, 0, 0});
    EXPECT_FLOAT_EQ(layer->startPosX(), 2 * halfWidth);
    layer->Execute({past + 0.5f, 0, 0});  // placed from the new start; no second jump
    EXPECT_FLOAT_EQ(layer->startPosX(), 2 * halfWidth);
    EXPECT_FLOAT_EQ(object.transform().position().x, 2 * halfWidth + (past + 0.5f) * 0.5f);
    // Going back past its left edge jumps it back.
    layer->Execute({past - 6.0f, 0, 0});
    // From the start at 2 * halfWidth, the camera at past - 6 lies halfWidth + 2 behind the layer,
    // so the jump goes the other way and undoes the first.
    EXPECT_FLOAT_EQ(layer->startPosX(), 0.0f);

    layer->UpdatePos(10.0f);  // placed for a reference layer 10 high
    // The layer is 6 high against the reference's 10, so it is lowered by a quarter of the
    // difference: 4 * -0.25 = -1.
    EXPECT_FLOAT_EQ(object.transform().localPosition().y, (10.0f - 6.0f) * -0.25f);
}

TEST_F(CameraMovementTest, ACutsceneCameraSetsTheBlendTimeAndIsSwitchedOffWhenTheCutsceneEnds) {
    for (const bool disableAtEnd : {true, false}) {
        SCOPED_TRACE(disableAtEnd);
        auto& object = engine::GameObject::Create("cutscene-camera");
        // Inactive until the blend time and the flag are set, since the brain's blend time is
        // expected to change as soon as the object is switched on.
        object.SetActive(false);
        object.AddComponent<engine::VirtualCamera>();
        auto* blend = object.AddComponent<CameraBlendController>();
        blend->m_blendTime = 0.75f;
        blend->m_hasToBeDisable = disableAtEnd;
        object.SetActive(true);
        EXPECT_FLOAT_EQ(brain->defaultBlendTime(), 0.75f);
        EXPECT_NE(blend->virtualCamera(), nullptr);
        CutSceneController::BeginFinish();
        EXPECT_EQ(object.activeSelf(), !disableAtEnd);
        // Switched on again because the cutscene's end may have turned it off, and the skip needs
        // an active camera to prove anything.
        object.SetActive(true);
        CutSceneController::skipCutsceneEvent.Invoke();
        EXPECT_FALSE(object.activeSelf());  // a skip always switches it off
        // Removed so that the second pass starts without the first pass's camera.
        engine::DestroyImmediate(&object);
    }
}
