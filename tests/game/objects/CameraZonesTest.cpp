/*
 * Walks a player through camera zones and checks which camera is on, what the level camera is told
 * to follow and which zooms are raised. The fixture's constructor subscribes to two GameController
 * events and files their arguments in targets and zooms, so a test can compare the sequence of
 * events with the state of the zone. A typical run spawns the player at x 0, puts a zone at x 10,
 * walks him in, steps through the zone's timers and walks him on to x 20 to leave.
 */
#include <string>
#include <vector>

#include "RealPlayerSupport.h"
#include "engine/render/VirtualCamera.h"
#include "game/objects/ObjectCameraPath.h"
#include "game/objects/ObjectTriggerVirtualCamera.h"
#include "game/objects/ObjectZoomCamera.h"
#include "game/objects/ObjectZoomDummy.h"

using namespace game;
using namespace objects_test;

namespace {

using Pan = ObjectTriggerVirtualCamera;

/// Camera zones from their shipped prefabs, entered by the shipped player on real physics.
class CameraZonesTest : public RealPlayerTest {
public:
    CameraZonesTest() {
        // A null target is filed as "none", so that an event without a target still shows up in
        // the compared list.
        On(GameController::updateTargetVirtualCameraEvent,
           [this](engine::GameObject* target) { targets.push_back(target ? target->name : "none"); });
        // The global flag is copied while the event is being raised. Read after the walk, it would
        // only give its final value and could not prove that the zone sets it before it zooms.
        On(GameController::zoomCameraEvent, [this](float ratio, float time) {
            zooms.push_back({ratio, time, MainModel::cameraIsZooming});
        });
    }

    struct Zoom {
        float ratio, time;
        bool flagWhenRaised;
    };

    /// A pan zone 10 units right of the start, its point 8 units further on.
    Pan& PanZone(Pan::StateActive mode, int uses, bool revert, const std::string& key = "") {
        engine::GameObject& go = Make("trigger-virtual-camera", {10, 0});
        // The object is off while its fields are written and comes on again afterwards, so the
        // zone is activated with the test's values and not the prefab's.
        go.SetActive(false);
        Pan& zone = *go.GetComponent<Pan>();
        zone.m_activeState = mode;
        zone.m_loopCounter = uses;
        zone.m_isRevertCameraMain = revert;
        zone.m_keyTrigger = key;
        zone.m_positionCamera = {18, 1, 0};
        go.SetActive(true);
        // One frame lets the zone set itself up; the pan test reads the camera's position straight
        // after this call.
        Frames(1);
        return zone;
    }
    void Walk(float x) {
        // Only x changes; the height is kept so that the player stays on the ground he was
        // standing on. The two frames after the jump give physics time to report the zone he
        // entered or left.
        MoveTo(player->gameObject(), {x, player->transform().position().y});
        Frames(2);
    }
    static bool CameraOn(const Pan& zone) { return zone.m_objectVirtualCamera->activeSelf(); }
    static float MarkerX(const Pan& zone) { return zone.m_target->position().x; }

    std::vector<std::string> targets;
    std::vector<Zoom> zooms;
};

TEST_F(CameraZonesTest, APathZoneSwitchesToItsCameraWhileThePlayerIsInside) {
    // The path zone finds its follow target by tag, so the tagged object is created before the
    // zone gets its first frame.
    engine::GameObject& follow = engine::GameObject::Create("camera-follow");
    follow.tag = ObjectCameraPath::TAG_CAMERA_FOLLOW;
    SpawnPlayer(0);
    ObjectCameraPath& path = *Make("camera-path", {10, 0}).GetComponent<ObjectCameraPath>();
    Frames(1);
    engine::VirtualCamera& camera = *path.m_virtualCamera;
    EXPECT_EQ(camera.follow(), &follow.transform());
    EXPECT_FALSE(camera.gameObject().activeSelf());
    Walk(9);
    EXPECT_TRUE(camera.gameObject().activeSelf());
    // An active object alone would not show that rendering can pick the camera, so its entry in
    // the engine's list of active cameras is checked as well.
    EXPECT_NE(std::find(engine::VirtualCamera::allActive().begin(), engine::VirtualCamera::allActive().end(), &camera),
              engine::VirtualCamera::allActive().end());
    Walk(20);
    EXPECT_FALSE(camera.gameObject().activeSelf());
}

TEST_F(CameraZonesTest, APanMovesTheMarkerToThePointThenItsCameraTakesOverUntilThePlayerLeaves) {
    SpawnPlayer(0);
    Pan& zone = PanZone(Pan::StateActive::Counter, 1, false);
    EXPECT_FALSE(CameraOn(zone));
    EXPECT_FLOAT_EQ(zone.m_objectVirtualCamera->transform().position().x, 18.0f) << "the camera waits at the point";
    Walk(10);
    ASSERT_EQ(targets, std::vector<std::string>{"marker"}) << "the level camera follows the marker";
    // The marker covers the 8 units from x 10 to x 18 in one second, so after half a second it is
    // near 10 + 4 = 14. The tolerance absorbs the frames already spent in Walk.
    Step(0.5);
    EXPECT_NEAR(MarkerX(zone), 14.0f, 0.2f) << "halfway in half the pan's second, linearly";
    EXPECT_FALSE(CameraOn(zone));
    // This brings the pan to 1.1 s, just past its end, which is when the zone's own camera comes
    // on.
    Step(0.6);
    EXPECT_NEAR(MarkerX(zone), 18.0f, 1e-3f);
    EXPECT_TRUE(CameraOn(zone));
    Walk(20);
    EXPECT_EQ(targets.back(), "player");
    EXPECT_FALSE(CameraOn(zone));
    EXPECT_NEAR(MarkerX(zone), 10.0f, 1e-3f) << "the marker is back on the zone";
    EXPECT_TRUE(zone.m_hasLockActive());
    // The second entry has to find the zone locked. Stepping 1.5 s, longer than a whole pan, shows
    // that no late pan starts either.
    Walk(10);
    Step(1.5);
    EXPECT_EQ(targets.size(), 2u) << "a counter zone with one use pans once";
    EXPECT_FALSE(CameraOn(zone));
}

TEST_F(CameraZonesTest, LoopZonesPanOncePerEntryAndKeysRestartThePan) {
    SpawnPlayer(0);
    Pan& zone = PanZone(Pan::StateActive::Loop, 1, false, "look");
    Walk(10);
    // Moving half a unit stays inside the zone, so no new entry is reported and no second target
    // is recorded.
    Walk(10.5f);
    EXPECT_EQ(targets.size(), 1u) << "still inside: one pan";
    Step(0.5);
    GameController::DoTrigger("look", true);
    EXPECT_EQ(targets.size(), 2u);
    EXPECT_NEAR(MarkerX(zone), 10.0f, 0.05f) << "the key restarts the pan from the zone";
    EXPECT_EQ(zone.m_loopCount, -3) << "each pan uses one count, even in loop mode";
    Step(1.1);
    EXPECT_TRUE(CameraOn(zone));
    GameController::DoTrigger("look", false);
    EXPECT_EQ(targets.back(), "player");
    EXPECT_FALSE(CameraOn(zone));
    EXPECT_FALSE(zone.m_hasLockActive()) << "loop mode never locks";

    Pan& keyless = PanZone(Pan::StateActive::Loop, 1, false, "");
    // The count is taken after the second zone exists, so events from its setup cannot be mistaken
    // for an answer to the empty key.
    const size_t before = targets.size();
    GameController::DoTrigger("", true);
    EXPECT_EQ(targets.size(), before) << "a zone with no key ignores the empty key";
    EXPECT_FALSE(CameraOn(keyless));
}

TEST_F(CameraZonesTest, AReturningZoneHandsBackToThePlayerAfterItsDelay) {
    SpawnPlayer(0);
    Pan& zone = PanZone(Pan::StateActive::Loop, 1, true);
    zone.m_timeDelayRevertCameraMain = 1.0f;
    Walk(10);
    Step(1.1);
    EXPECT_TRUE(CameraOn(zone));
    // The pan takes 1 s and the delay another, so the hand-back falls about 2 s after entry: at
    // 1.9 s the zone's camera is still on, and at 2.2 s it is off.
    Step(0.8);
    EXPECT_TRUE(CameraOn(zone));
    Step(0.3);
    EXPECT_FALSE(CameraOn(zone));
    EXPECT_EQ(targets, (std::vector<std::string>{"marker", "player"}));
    EXPECT_FALSE(zone.m_movingCamera);
}

TEST_F(CameraZonesTest, ALoopingArrivalSoundIsStoppedWhenTheZoneResets) {
    SpawnPlayer(0);
    Pan& zone = PanZone(Pan::StateActive::Loop, 1, false, "look");
    zone.m_audioClip = "home-wheel";
    zone.m_loop = true;
    Walk(10);
    Step(1.1);
    // The Ref turns false once its object is destroyed, so it can be tested after the zone has
    // dropped the sound. A plain pointer would dangle here.
    engine::Ref<engine::GameObject> first(zone.loopSound());
    ASSERT_TRUE(first) << "the looping clip plays on arrival";
    GameController::DoTrigger("look", true);
    Step(1.1);
    // The extra frame gives the stopped sound's object time to be destroyed before the Ref is
    // read.
    Frames(1);
    EXPECT_FALSE(first) << "the next pan's reset stops the first loop";
    engine::Ref<engine::GameObject> second(zone.loopSound());
    ASSERT_TRUE(second);
    Walk(20);
    Frames(1);
    EXPECT_FALSE(second) << "leaving resets the zone and stops its loop";
    EXPECT_EQ(zone.loopSound(), nullptr);
}

TEST_F(CameraZonesTest, ZoomZonesSetTheFlagBeforeZoomingAndZoomBackOverTheSameTime) {
    SpawnPlayer(0);
    auto& zone = *Make("zoom-camera", {10, 0}).GetComponent<ObjectZoomCamera>();
    // This value comes back as the time of both events: the zoom in on entry and the return to
    // ratio 1 on leaving.
    zone.m_time = 1.5f;
    Walk(10);
    Walk(20);
    ASSERT_EQ(zooms.size(), 2u);
    EXPECT_FLOAT_EQ(zooms[0].ratio, 1.5f);
    EXPECT_FLOAT_EQ(zooms[0].time, 1.5f);
    EXPECT_TRUE(zooms[0].flagWhenRaised);
    EXPECT_FLOAT_EQ(zooms[1].ratio, 1.0f);
    EXPECT_FLOAT_EQ(zooms[1].time, 1.5f);
    EXPECT_FALSE(zooms[1].flagWhenRaised);

    engine::GameObject& dummy = Make("zoom-dummy", {0, 0});
    // No player is involved here: activation raises the zoom with the flag set, and deactivation
    // raises the return to ratio 1 and clears it.
    dummy.SetActive(true);
    dummy.SetActive(false);
    ASSERT_EQ(zooms.size(), 4u) << "the dummy zooms with its object switched on and off";
    EXPECT_TRUE(zooms[2].flagWhenRaised);
    EXPECT_FLOAT_EQ(zooms[2].ratio, 1.5f);
    EXPECT_FLOAT_EQ(zooms[3].ratio, 1.0f);
    EXPECT_FALSE(MainModel::cameraIsZooming);
}

}  // namespace
