/*
 * Exercises small frame helpers: the hurt flash, hosted coroutines, the visibility message, the
 * safe-area strip and vibration. Effects that need time are advanced through the fixture's
 * harness, while the visibility message and the vibration are checked right after the call. Some
 * helpers work through static state, such as the coroutine host, the device's safe area and the
 * installed vibrator; the last two are put back or cleared by the tests that change them.
 */
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/platform/Device.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/BecomeVisibleHelper.h"
#include "game/frame/CoroutineHelper.h"
#include "game/frame/HurtFlashEffect.h"
#include "game/frame/SafeAreaHelper.h"
#include "game/frame/VibrationExtension.h"
#include "sdk/android/RecordingVibrator.h"

namespace {

using game_tests::FrameFixture;

// MakeFlash must run before Phase or Phases, because it sets the renderer pointer that both read.
class ComponentHelpersTest : public FrameFixture {
protected:
    /// A sprite with a flash effect; every frame's fill phase and colour are recorded.
    game::HurtFlashEffect& MakeFlash() {
        auto& object = engine::GameObject::Create("monster");
        renderer = object.AddComponent<engine::SpriteRenderer>();
        return *object.AddComponent<game::HurtFlashEffect>();
    }
    // The fallback of -1 lies outside the 0 to 1 range of a real fill phase, so a value that was
    // never written cannot pass for one.
    float Phase() const { return renderer->GetFloat("_FillPhase", -1.0f); }
    /// The fill phase after each of `frames` frames.
    std::vector<float> Phases(int frames) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            m_harness->Frames(1);
            out.push_back(Phase());
        }
        return out;
    }

    engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(ComponentHelpersTest, AFlashTogglesTheFillEachIntervalAndFixesANegativeCount) {
    game::HurtFlashEffect& flash = MakeFlash();
    // A negative count is replaced by the default when Flash runs, whereas the zero used further
    // down is a valid request for no flash.
    flash.flashCount = -1;
    flash.flashColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    flash.Flash();
    EXPECT_EQ(flash.flashCount, game::HurtFlashEffect::DefaultFlashCount);
    EXPECT_EQ(Phase(), 1.0f) << "on at once";
    EXPECT_EQ(renderer->GetColor("_FillColor"), flash.flashColor);
    // One frame on, one frame off (interval 1/60), three times.
    EXPECT_EQ(Phases(6), (std::vector<float>{0, 1, 0, 1, 0, 0}));

    // A value that flashing on or off would not write, so any write by the zero-count flash shows
    // up.
    renderer->SetFloat("_FillPhase", 0.25f);
    flash.flashCount = 0;
    flash.Flash();
    m_harness->Frames(2);
    EXPECT_EQ(Phase(), 0.25f) << "no flash, nothing written";
}

TEST_F(ComponentHelpersTest, AFadeLowersTheFillPhaseOverGameTime) {
    game::HurtFlashEffect& flash = MakeFlash();
    flash.Fade(1.0f);
    EXPECT_EQ(Phase(), 1.0f);
    m_harness->Step(0.5);
    EXPECT_NEAR(Phase(), 0.5f, 0.02f);
    // This brings the total to 1.1 s, just past the one-second fade. The final phase may stop
    // slightly above 0, so it is bounded and then checked for staying constant.
    m_harness->Step(0.6);
    const float last = Phase();
    EXPECT_LT(last, 0.03f);
    m_harness->Step(0.5);
    EXPECT_EQ(Phase(), last) << "it stops once the time is up";
}

TEST_F(ComponentHelpersTest, HostedSequencesShareOneHostPerScene) {
    int ticks = 0;
    // The counter comes in as a parameter, which is copied into the coroutine's frame. A captured
    // pointer would live in the lambda object instead and could be gone when the routine resumes.
    auto count = [](int* n) -> engine::Routine {
        co_await engine::WaitFrames(1);
        ++*n;
    };
    game::CoroutineHelper::NewCoroutine(count(&ticks));
    game::CoroutineHelper::NewCoroutine(count(&ticks));
    engine::GameObject* host = game::CoroutineHelper::m_go.Get();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->name, "corountine");
    EXPECT_EQ(host->GetComponents<game::CoroutineHelper>().size(), 2u);
    m_harness->Frames(2);
    EXPECT_EQ(ticks, 2);

    // Loading a scene destroys the host, so the stored reference must read as empty and the next
    // call must build a new host. The third routine then raises the count from 2 to 3.
    engine::Engine::LoadSceneNow("next");
    m_harness->Frames(1);
    EXPECT_FALSE(game::CoroutineHelper::m_go) << "the host went with its scene";
    game::CoroutineHelper::NewCoroutine(count(&ticks));
    EXPECT_NE(game::CoroutineHelper::m_go.Get(), nullptr);
    m_harness->Frames(2);
    EXPECT_EQ(ticks, 3);
}

/// Counts the "Seen" messages it receives.
class SeenCounter : public engine::Component {
    ENGINE_COMPONENT(SeenCounter)
public:
    void Awake() override { Messages("Seen", &SeenCounter::Seen); }
    void Seen() { ++count; }
    int count = 0;
};

TEST_F(ComponentHelpersTest, TheVisibilityMessageGoesOnce) {
    auto& target = engine::GameObject::Create("target");
    auto* counter = target.AddComponent<SeenCounter>();
    auto& watched = engine::GameObject::Create("watched");
    auto* sprite = watched.AddComponent<engine::SpriteRenderer>();
    auto* helper = watched.AddComponent<game::BecomeVisibleHelper>();
    helper->m_targetObject = target;
    // Must match the name that SeenCounter registers in Awake, since the message finds its handler
    // by this string.
    helper->m_action = "Seen";
    // The sprite appears twice, but the helper's sent flag stays set after the first time, so the
    // count remains 1.
    sprite->SetVisible(true);
    sprite->SetVisible(false);
    sprite->SetVisible(true);
    EXPECT_EQ(counter->count, 1);
    EXPECT_TRUE(helper->m_isSend);
}

TEST_F(ComponentHelpersTest, TheSafeAreaMovesTheStripClearOfTheLeftCutOut) {
    // The safe area is shared by the whole process. The checks below use EXPECT, so a failed one
    // still reaches the line that restores it.
    const engine::ScreenRect saved = engine::Device::safeArea;
    for (int left : {0, 88}) {
        SCOPED_TRACE(left);
        engine::Device::safeArea = {left, 0, 1280 - left, 720};
        auto& object = engine::GameObject::Create("strip");
        auto* rect = object.AddComponent<engine::RectTransform>();
        rect->SetAnchoredPosition({0.0f, 40.0f});
        rect->SetSizeDelta({0.0f, 90.0f});
        object.AddComponent<game::SafeAreaHelper>();
        m_harness->Frames(1);
        // With a cut-out of 88 the strip moves right by 44 and its width delta becomes -88. Around
        // a centred pivot this shifts the left edge by 88 and leaves the right edge in place; the
        // vertical values stay as set.
        EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(left * 0.5f, 40.0f));
        EXPECT_EQ(rect->sizeDelta(), engine::Vector2(-static_cast<float>(left), 90.0f));
    }
    engine::Device::safeArea = saved;
}

TEST_F(ComponentHelpersTest, VibrateDrivesTheDeviceVibrator) {
    auto vibrator = std::make_shared<sdk::RecordingVibrator>();
    sdk::Vibrator::Set(vibrator);
    game::VibrationExtension::Vibrate(50);
    game::VibrationExtension::Vibrate(-5);
    // Uninstalls the recorder so that later tests do not use it; the local pointer keeps it alive
    // for the check. The negative duration must not have reached it.
    sdk::Vibrator::Set(nullptr);
    EXPECT_EQ(vibrator->vibrations, std::vector<int64_t>{50});
}

}  // namespace
