/*
 * Checks how a CameraBrain on the real camera picks one of several virtual cameras and moves the
 * view to it by cut, blend or damped follow. The fixture puts the brain and an event recorder on
 * the camera; tests then create virtual cameras, change priorities or settings, and step frames
 * before looking at the result. Sixty frames make one second, so blend positions can be worked out
 * from frame counts. The last test builds its own engines to show that camera lists do not carry
 * over from one to the next.
 */
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"

using namespace engine;

namespace {

class ActivationLog final : public Behaviour {
    ENGINE_COMPONENT(ActivationLog)
    std::vector<std::string> seen;
    // Stores each switch as "to<-from". The first activation has no previous camera, so from is
    // null and is written as "none".
    void OnActivated(VirtualCamera* to, VirtualCamera* from) {
        seen.push_back(to->name() + "<-" + (from ? from->name() : std::string("none")));
    }
};

}  // namespace

class CameraRigTest : public RenderFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the lines below use its camera.
        RenderFixture::SetUp();
        brain = camera->gameObject().AddComponent<CameraBrain>();
        log = camera->gameObject().AddComponent<ActivationLog>();
        brain->cameraActivatedEvent.Add(log, &ActivationLog::OnActivated);
        brain->SetDefaultBlendTime(1.0f);
    }
    // Makes an active virtual camera at z -10. The brain reacts to it during a frame, so callers
    // step at least one before checking the view.
    VirtualCamera& Virtual(const char* name, int priority, Vector2 at, float lens = 5.0f) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition({at.x, at.y, -10});
        auto* v = go.AddComponent<VirtualCamera>();
        v->SetPriority(priority);
        v->SetLensOrthographicSize(lens);
        return *v;
    }
    Vector2 CameraAt() const { return camera->transform().position(); }

    CameraBrain* brain = nullptr;
    ActivationLog* log = nullptr;
};

TEST_F(CameraRigTest, TheHighestPriorityIsLiveAndEachSwitchIsReported) {
    VirtualCamera& low = Virtual("low", 5, {0, 0});
    VirtualCamera& high = Virtual("high", 20, {4, 0});
    // With a cut the view arrives in the same frame as the switch, so the position can be checked
    // after a single frame.
    brain->SetDefaultBlendStyle(CameraBlendStyle::Cut);
    harness.Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), &high);
    EXPECT_EQ(CameraAt(), Vector2(4, 0));
    EXPECT_EQ(log->seen, (std::vector<std::string>{"high<-none"})) << "the first activation is reported too";
    high.gameObject().SetActive(false);
    harness.Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), &low);
    VirtualCamera& tie = Virtual("tie", 5, {-4, 0});
    harness.Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), &tie) << "on a tie the one switched on last wins";
    high.gameObject().SetActive(true);
    harness.Frames(1);
    EXPECT_EQ(log->seen, (std::vector<std::string>{"high<-none", "low<-high", "tie<-low", "high<-tie"}));
    harness.Frames(3);
    EXPECT_EQ(log->seen.size(), 4u) << "no report without a switch";
}

TEST_F(CameraRigTest, ALinearBlendTakesItsTimeToTheFrame) {
    Virtual("a", 10, {0, 0}, 5.0f);
    harness.Frames(1);
    VirtualCamera& b = Virtual("b", 20, {6, 3}, 8.0f);
    harness.Frames(1);  // the switch: the blend starts here
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_FLOAT_EQ(brain->activeBlend()->duration, 1.0f);
    EXPECT_EQ(CameraAt(), Vector2(0, 0));
    // Half of the one-second blend: x is 6 * 0.5 = 3, y is 3 * 0.5 = 1.5, and the lens goes from 5
    // to 5 + 3 * 0.5 = 6.5.
    harness.Frames(30);
    EXPECT_NEAR(CameraAt().x, 3.0f, 1e-3f);
    EXPECT_NEAR(CameraAt().y, 1.5f, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize(), 6.5f, 1e-3f);
    EXPECT_NEAR(brain->activeBlend()->timeInBlend, 0.5f, 1e-4f);
    // That makes 59 frames, one short of the end. The 60th finishes the blend, after which
    // activeBlend returns null.
    harness.Frames(29);
    EXPECT_TRUE(brain->IsBlending());
    harness.Frames(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->activeBlend(), nullptr);
    EXPECT_EQ(CameraAt(), Vector2(6, 3));
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 8.0f);
    EXPECT_EQ(brain->activeVirtualCamera(), &b);
}

TEST_F(CameraRigTest, CutsAndZeroTimeSwitchAtOnce) {
    Virtual("a", 10, {0, 0});
    harness.Frames(1);
    brain->SetDefaultBlendTime(0.0f);
    VirtualCamera& b = Virtual("b", 20, {5, 0});
    harness.Frames(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraAt(), Vector2(5, 0));
    // Now the other way round: a Cut style wins over a blend time of 2 seconds. Dropping b to
    // priority 1 puts it below a's 10, so a becomes live again.
    brain->SetDefaultBlendTime(2.0f);
    brain->SetDefaultBlendStyle(CameraBlendStyle::Cut);
    b.SetPriority(1);
    harness.Frames(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraAt(), Vector2(0, 0));
}

TEST_F(CameraRigTest, GoingBackMidBlendTakesOnlyTheTimeBlended) {
    Virtual("a", 10, {0, 0});
    harness.Frames(1);
    VirtualCamera& b = Virtual("b", 20, {6, 0});
    harness.Frames(1 + 24);  // 0.4 s into a 1 s blend
    b.SetPriority(1);
    harness.Frames(1);
    ASSERT_TRUE(brain->IsBlending());
    // The way back lasts as long as the way already travelled, 24 / 60 = 0.4 s, not the default 1
    // s. It starts at 6 * 0.4 = 2.4, so the view does not jump.
    EXPECT_NEAR(brain->activeBlend()->duration, 0.4f, 1e-4f);
    EXPECT_NEAR(CameraAt().x, 2.4f, 1e-3f) << "starts from where the view was";
    harness.Frames(24);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraAt(), Vector2(0, 0));
}

TEST_F(CameraRigTest, BlendsFollowGameTimeUnlessToldOtherwise) {
    Virtual("a", 10, {0, 0});
    harness.Frames(1);
    Virtual("b", 20, {6, 0});
    harness.Frames(1);
    Time::timeScale = 0.0f;
    harness.Frames(30);
    EXPECT_EQ(CameraAt(), Vector2(0, 0)) << "paused with the game";
    // Blending now advances although the time scale is still 0. The 30 paused frames added
    // nothing, so 30 more reach the halfway point, x = 3.
    brain->SetIgnoreTimeScale(true);
    harness.Frames(30);
    EXPECT_NEAR(CameraAt().x, 3.0f, 1e-3f);
    // The time scale is static, so it is put back for whatever runs next.
    Time::timeScale = 1.0f;
}

TEST_F(CameraRigTest, AFollowingCameraTracksItsTargetWithOffsetAndDamping) {
    GameObject& target = GameObject::Create("target");
    target.transform().SetPosition({2, 1, 0});
    VirtualCamera& v = Virtual("follow", 10, {0, 0});
    v.SetFollow(&target.transform());
    v.SetFollowOffset({0, 1, 0});
    harness.Frames(1);
    // The target at (2, 1) plus the offset (0, 1) gives (2, 2), reached in the first frame because
    // no damping is set yet.
    EXPECT_EQ(CameraAt(), Vector2(2, 2));
    EXPECT_EQ(Vector2(v.transform().position()), Vector2(2, 2)) << "the virtual camera stands where it looks from";
    EXPECT_FLOAT_EQ(camera->transform().position().z, -10.0f) << "the camera keeps its own z";
    v.SetDamping({1.0f, 0.0f});
    // The target jumps 10 units along x, the damped axis.
    target.transform().SetPosition({12, 1, 0});
    harness.Frames(1);
    EXPECT_GT(CameraAt().x, 2.0f);
    EXPECT_LT(CameraAt().x, 4.0f) << "damped: one frame covers only part of the way";
    harness.Frames(59);
    // Sixty frames are the full damping time of 1 second. One percent of the 10 units may remain,
    // 0.1, hence the tolerance of 0.11.
    EXPECT_NEAR(CameraAt().x, 12.0f, 0.11f) << "99 % there after the damping time";
    Destroy(&target);
    harness.Frames(2);
    EXPECT_NEAR(CameraAt().x, v.transform().position().x, 1e-4f) << "a destroyed target leaves the camera where it is";
}

TEST(CameraRigShutdownTest, AFreshEngineHasNoLiveCameras) {
    {
        // Uses its own Harness rather than the fixture, since the first engine has to be gone
        // before the second starts.
        Harness first;
        RenderModule::Install();
        GameObject& go = GameObject::Create("cam");
        go.AddComponent<Camera>();
        go.AddComponent<CameraBrain>();
        GameObject::Create("v").AddComponent<VirtualCamera>();
        first.Frames(1);
        // Makes sure the list was filled to begin with; otherwise finding it empty later would
        // prove nothing.
        ASSERT_EQ(VirtualCamera::allActive().size(), 1u);
    }
    Harness second;
    EXPECT_TRUE(VirtualCamera::allActive().empty());
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Renderer::all().empty());
}
