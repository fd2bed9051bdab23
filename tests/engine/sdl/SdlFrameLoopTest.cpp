#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/sdl/SdlFrameLoop.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// What the game hears of the background.
class PauseWatch final : public Behaviour {
    ENGINE_COMPONENT(PauseWatch)
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

}  // namespace

// The desktop form of a phone's background: a window that loses the focus or is minimised stops
// running frames until it is back, the game hears one pause and one resume, and the time away
// is not handed to the first frame back. The close button is heard in the background too.
class SdlFrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        SdlWindow::Options options;
        options.width = 64;
        options.height = 64;
        options.offscreen = true;
        ASSERT_TRUE(window.Open(options));
        Device::targetFrameRate = 1000;  // no pacing to speak of
        watch = GameObject::Create("watch").AddComponent<PauseWatch>();
    }
    void TearDown() override { Device::Reset(); }

    // Turns of the loop: the frames they ran, and the seconds each frame was given.
    std::vector<float> Turns(SdlFrameLoop& loop, int turns) {
        std::vector<float> given;
        for (int i = 0; i < turns; ++i) {
            EXPECT_TRUE(loop.Turn([&](float seconds) {
                given.push_back(seconds);
                Engine::Tick(seconds);
            }));
        }
        return given;
    }

    Harness harness;
    SdlWindow window;
    PauseWatch* watch = nullptr;
};

TEST_F(SdlFrameLoopTest, NoFrameRunsWhileTheWindowIsInTheBackground) {
    struct Case {
        const char* what;
        std::vector<SdlWindow::WindowEvent> away, back;
    };
    using E = SdlWindow::WindowEvent;
    const Case cases[] = {
        {"focus lost", {E::FocusLost}, {E::FocusGained}},
        {"minimised", {E::Minimised}, {E::Restored}},
        {"minimised, then focus lost; restored, then focus back",
         {E::Minimised, E::FocusLost},
         {E::Restored, E::FocusGained}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        watch->pauses.clear();
        SdlFrameLoop loop(window);
        EXPECT_EQ(Turns(loop, 2).size(), 2u);
        for (E e : c.away) window.PostWindowEvent(e);
        EXPECT_TRUE(Turns(loop, 3).empty()) << "frames ran in the background";
        EXPECT_TRUE(window.inBackground());
        EXPECT_TRUE(Application::IsPaused());
        for (size_t i = 0; i + 1 < c.back.size(); ++i) {
            window.PostWindowEvent(c.back[i]);
            EXPECT_TRUE(Turns(loop, 3).empty()) << "half of the way back is still away";
        }
        // A posted event may wait for the next turn's look at the queue.
        window.PostWindowEvent(c.back.back());
        const std::vector<float> back = Turns(loop, 3);
        ASSERT_GE(back.size(), 2u);
        EXPECT_EQ(back.front(), 0.0f) << "the time away was handed to the game";
        EXPECT_FALSE(window.inBackground());
        EXPECT_FALSE(Application::IsPaused());
        EXPECT_EQ(watch->pauses, (std::vector<bool>{true, false}));
        EXPECT_EQ(loop.frames(), 2 + static_cast<int>(back.size()));
    }
}

TEST_F(SdlFrameLoopTest, TheCloseButtonEndsTheLoopInTheBackgroundToo) {
    for (bool away : {false, true}) {
        SCOPED_TRACE(away ? "in the background" : "in play");
        SdlFrameLoop loop(window);
        if (away) window.PostWindowEvent(SdlWindow::WindowEvent::FocusLost);
        window.PostWindowEvent(SdlWindow::WindowEvent::Close);
        EXPECT_FALSE(loop.Turn([](float) {}));
        window.PostWindowEvent(SdlWindow::WindowEvent::FocusGained);
        window.PumpEvents();
    }
}
