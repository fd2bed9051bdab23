/*
 * Draws lists through the SDL backend into an offscreen window and compares the pixels read back
 * with what the draw list says they should be. Fonts, key codes and audio voices are checked on
 * their own below. The window is opened before the backend is built on it, and pixels can be read
 * after a Present for which capture was on or asked for, or after CaptureShownFrame. Tests that
 * need a DejaVu font or the dummy audio driver skip themselves when it is absent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Device.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlKeyMap.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"

using namespace engine;

namespace {

// Allows less than 3 steps of 255 per channel for rounding in blending and 8-bit storage. Alpha is
// not compared.
bool Near(Color a, Color b) {
    const float t = 3.0f / 255.0f;
    return std::fabs(a.r - b.r) < t && std::fabs(a.g - b.g) < t && std::fabs(a.b - b.b) < t;
}

}  // namespace

// Draws through SDL's offscreen driver and software renderer: no display needed.
class SdlRenderBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        SdlWindow::Options options;
        options.width = 200;
        options.height = 100;
        options.offscreen = true;
        ASSERT_TRUE(window.Open(options));
        // Built here rather than as a plain member because the window has to be open first.
        // Declared last, it is also destroyed before the window and the fonts.
        backend = std::make_unique<SdlRenderBackend>(window, fonts);
        // Reads back each presented frame. The one-frame test switches this off again.
        backend->SetCapture(true);
    }
    // Opening the window wrote its size into Device's static fields, which would otherwise carry
    // over into later tests.
    void TearDown() override { Device::Reset(); }
    // Pixel (x, y) with y counted up from the bottom, as the draw list counts.
    Color At(float x, float y) const {
        // The captured image counts rows from the top: with height 100, y = 0 is row 99 and y = 99
        // is row 0.
        return backend->lastPixels().At(static_cast<int>(x), backend->lastPixels().height() - 1 - static_cast<int>(y));
    }

    SdlWindow window;
    SdlFonts fonts;
    std::unique_ptr<SdlRenderBackend> backend;
};

TEST_F(SdlRenderBackendTest, TheWindowSetsTheScreenSize) {
    EXPECT_EQ(Device::screenWidth, 200);
    EXPECT_EQ(Device::screenHeight, 100);
}

TEST_F(SdlRenderBackendTest, PixelsMatchTheDrawListsOwnReading) {
    DrawList list;
    list.width = 200;
    list.height = 100;
    list.clearColor = {0.1f, 0.2f, 0.3f, 1};
    list.AddRect({10, 10, 50, 30}, {1, 0, 0, 1});
    list.AddEllipse({120, 50}, {30, 30}, {0, 1, 0, 1});
    // Lies inside the red rectangle at half alpha, so the probe at (30, 25) tests blending while
    // (30, 15) sees plain red.
    list.AddRect({20, 20, 20, 10}, {0, 0, 1, 0.5f});
    // Six units thick around y = 10, the line covers 7 to 13: the probe at (170, 10) hits it and
    // the one at (170, 20) misses.
    list.AddPolyline({{150, 10}, {190, 10}}, {1, 1, 0, 1}, 6.0f, false);
    list.SetClip(Rect{0, 60, 200, 40});
    list.AddRect({0, 0, 200, 100}, {1, 1, 1, 1});  // only its top 40 rows show
    // Lifts the clip so that it does not apply to anything added later. Of the last two probes,
    // (120, 70) lies in the clipped band and (180, 55) just below it.
    list.SetClip(std::nullopt);
    backend->Present(list);
    ASSERT_FALSE(backend->lastPixels().empty());
    const Vector2 probes[] = {{5, 5},    {30, 15},  {30, 25},  {120, 50}, {100, 40},
                              {170, 10}, {170, 20}, {120, 70}, {180, 55}};
    for (Vector2 p : probes) {
        // The half steps to the pixel's centre, the point a rasteriser samples. At the corner,
        // shapes that end on whole numbers would be ambiguous.
        Color drawn = At(p.x, p.y), expected = list.ColorAt({p.x + 0.5f, p.y + 0.5f});
        EXPECT_TRUE(Near(drawn, expected)) << p.x << "," << p.y << ": " << drawn.r << " " << drawn.g << " " << drawn.b
                                           << " vs " << expected.r << " " << expected.g << " " << expected.b;
    }
    EXPECT_EQ(backend->frameCount(), 1);
}

TEST_F(SdlRenderBackendTest, TextIsDrawnInItsColour) {
    if (!fonts.ready()) GTEST_SKIP() << "no DejaVu font on this machine";
    DrawList list;
    list.width = 200;
    list.height = 100;
    list.AddText("WWW", {10, 90}, 40, {1, 0, 0, 1}, true);
    backend->Present(list);
    int red = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            Color c = At(static_cast<float>(x), static_cast<float>(y));
            // Counts nearly solid red and passes over the blended edge pixels, whose shade depends
            // on the font's smoothing.
            if (c.r > 0.8f && c.g < 0.2f) {
                ++red;
                // The text's top is at y = 90 and its size is 40, so glyphs end near 50. The bound
                // of 40 leaves room for the line's extra height.
                EXPECT_GE(y, 40) << "text hangs down from its top-left corner";
            }
        }
    }
    EXPECT_GT(red, 200);
}

// A screenshot run reads back one frame: the one asked for, or, when the run ended before
// it, the frame shown last.
TEST_F(SdlRenderBackendTest, OneFrameIsReadBackWhenAsked) {
    // The fixture turned capture on for every frame, which would hide what the single requests do.
    backend->SetCapture(false);
    auto frame = [](Color color) {
        DrawList list;
        list.width = 200;
        list.height = 100;
        list.clearColor = color;
        return list;
    };
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    backend->Present(frame(red));
    EXPECT_TRUE(backend->lastPixels().empty()) << "nothing asked for, nothing read";
    // The request covers one Present: green is kept, and the blue frame that follows does not
    // replace it.
    backend->CaptureNextFrame();
    backend->Present(frame(green));
    ASSERT_FALSE(backend->lastPixels().empty());
    EXPECT_TRUE(Near(At(100, 50), green));
    backend->Present(frame(blue));
    EXPECT_TRUE(Near(At(100, 50), green)) << "only the frame asked for is kept";
    backend->CaptureShownFrame();
    EXPECT_TRUE(Near(At(100, 50), blue)) << "the frame on show is read back after it was shown";
}

TEST(SdlFontsTest, RealMetricsGrowWithTextAndSize) {
    SdlFonts fonts;
    if (!fonts.ready()) GTEST_SKIP() << "no DejaVu font on this machine";
    float one = fonts.MeasureWidth("W", 20, false);
    EXPECT_GT(one, 5.0f);
    // Two units of slack cover rounding of glyph widths to whole pixels.
    EXPECT_NEAR(fonts.MeasureWidth("WW", 20, false), 2 * one, 2.0f);
    EXPECT_GT(fonts.MeasureWidth("W", 40, false), 1.8f * one);
    EXPECT_GT(fonts.MeasureWidth("W", 20, true), one);
    EXPECT_GT(fonts.LineHeight(20), 20.0f);
}

TEST(SdlKeyMapTest, KeysOfTheGame) {
    // SDL's key codes for printable keys are their character values, so character literals can
    // stand for them here. A code with no mapping gives None.
    EXPECT_EQ(SdlKeyMap::FromSdl('a'), KeyCode::A);
    EXPECT_EQ(SdlKeyMap::FromSdl('s'), KeyCode::S);
    EXPECT_EQ(SdlKeyMap::FromSdl(' '), KeyCode::Space);
    EXPECT_EQ(SdlKeyMap::FromSdl('7'), KeyCode::Alpha7);
    EXPECT_EQ(SdlKeyMap::FromSdl('\r'), KeyCode::Return);
    EXPECT_EQ(SdlKeyMap::FromSdl(27), KeyCode::Escape);
    EXPECT_EQ(SdlKeyMap::FromSdl(0x7FFF), KeyCode::None);
}

TEST(SdlAudioBackendTest, VoicesStartAndStopOnTheDummyDevice) {
    // SDL picks its driver when audio is opened, so this has to be set before Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioBackend audio;
    if (!audio.Open()) GTEST_SKIP() << "no dummy audio driver in this SDL";
    AudioClip tone;
    tone.name = "beep";
    // Long enough that neither voice runs out during the test, so the counts below change through
    // Stop alone.
    tone.length = 30.0f;
    tone.synthesized = true;
    AudioBackend::VoiceId first = audio.Play(tone, {});
    EXPECT_NE(first, 0u);
    AudioClip missing;
    missing.name = "gone";
    missing.length = 30.0f;
    missing.path = "/nonexistent/gone.wav";
    LogCapture log;
    AudioBackend::VoiceId second = audio.Play(missing, {});
    EXPECT_NE(second, 0u) << "an unreadable file still plays (a stand-in tone) for its length";
    EXPECT_TRUE(log.Contains(LogType::Warning, "gone.wav"));
    EXPECT_EQ(audio.activeVoices(), 2);
    audio.Stop(first);
    // An id that was never handed out must leave the other voice playing.
    audio.Stop(12345);
    EXPECT_EQ(audio.activeVoices(), 1);
    AudioClip empty;
    // The default clip has no length. Id 0 means that no voice was started, which is why the ids
    // above are checked against it.
    EXPECT_EQ(audio.Play(empty, {}), 0u) << "a clip of no length cannot play";
}
