/*
 * Plays the clips of one clip set on a small popup hierarchy and checks scale, rotation, clip time
 * and the end event after counted frames of 0.125 s. The fixture builds the objects and loads the
 * set before each test; a test then starts a clip by name and steps the harness. With game time
 * stopped, one test moves the clip by hand instead.
 */
#include <gtest/gtest.h>

#include "AnimTestContent.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Awake registers Close under the text that the clip's event carries. Each call stores its frame,
// so a test sees how often it came as well as when.
class ClosePanel final : public Behaviour {
    ENGINE_COMPONENT(ClosePanel)
    void Awake() override { Messages("Close", &ClosePanel::Close); }
    void Close() { closes.push_back(Time::frameCount); }
    std::vector<int> closes;
};

class LegacyAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseRepositoryContent();
        // The shipped popup's shape: the spin clip turns the lights ring of its panel.
        GameObject& panel = GameObject::Create("popup");
        wheel = &GameObject::Create("lights", &GameObject::Create("panel", &panel.transform()).transform());
        close = panel.AddComponent<ClosePanel>();
        animation = panel.AddComponent<LegacyAnimation>();
        ASSERT_TRUE(animation->SetClipSet("lucky-spin"));
    }
    void TearDown() override { Time::timeScale = 1.0f; }

    Harness harness{Harness::Options{.frameSeconds = 0.125f}};
    GameObject* wheel = nullptr;
    ClosePanel* close = nullptr;
    LegacyAnimation* animation = nullptr;
};

}  // namespace

TEST_F(LegacyAnimationTest, OnceClipPlaysToItsEndAndStops) {
    ASSERT_TRUE(animation->Play("LuckySpin_Open"));
    EXPECT_TRUE(animation->IsPlaying("LuckySpin_Open"));
    harness.Frames(2);
    // Two frames are 0.25 s, half of the clip, which ends at 0.5 s in the fourth frame.
    EXPECT_FLOAT_EQ(animation->transform().localScale().x, 0.5f);
    harness.Frames(2);
    EXPECT_FLOAT_EQ(animation->transform().localScale().y, 1.0f);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FALSE(animation->Play("NoSuchClip"));
}

TEST_F(LegacyAnimationTest, LoopClipKeepsGoingAndAnEndEventCallsTheObject) {
    animation->Play("LuckySpin_Spin");
    LegacyClipState* state = animation->GetState("LuckySpin_Spin");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->wrapMode, ClipWrapMode::Loop);
    EXPECT_FLOAT_EQ(state->length(), 1.0f);
    harness.Frames(10);  // 1.25 s
    // Normalised time keeps counting over passes: 1.25 s / 1 s = 1.25, with the wheel a quarter
    // into its second pass.
    EXPECT_NEAR(state->normalizedTime(), 1.25f, 1e-5f);
    EXPECT_NEAR(wheel->transform().localRotationZ(), -90.0f, 1e-3f);
    EXPECT_TRUE(animation->isPlaying());

    animation->Play("LuckySpin_Close");  // stops the spin; "Close" at its end (0.25 s)
    harness.Frames(3);
    // The 0.25 s clip ends in the second of the three frames, hence frameCount - 1; the single
    // entry shows one call.
    EXPECT_EQ(close->closes, (std::vector<int>{Time::frameCount - 1}));
    EXPECT_FALSE(animation->IsPlaying("LuckySpin_Spin"));
}

TEST_F(LegacyAnimationTest, StepsByHandInRealTimeWhileTheGameIsPaused) {
    // The way the game plays a clip in real time: set the normalised time and sample.
    Time::timeScale = 0.0f;
    animation->Play("LuckySpin_Open");
    LegacyClipState* state = animation->GetState("LuckySpin_Open");
    float progress = 0.0f;
    for (int i = 0; i < 2; ++i) {
        harness.Frames(1);
        progress += Time::unscaledDeltaTime;
        // The length turns real seconds into normalised time: 2 x 0.125 / 0.5 = 0.5 after the
        // second frame.
        state->SetNormalizedTime(progress / state->length());
        animation->Sample();
    }
    EXPECT_FLOAT_EQ(animation->transform().localScale().x, 0.5f);
    EXPECT_TRUE(animation->isPlaying());
}
