// Without a backend the draw list is built only when read, and reads the same as a drawn one.
#include "RenderFixture.h"
#include "engine/render/RenderBackend.h"

using namespace engine;

namespace {

class CountingBackend final : public RenderBackend {
public:
    void Present(const DrawList& frame) override {
        ++frames;
        lastSize = frame.size();
        lastColor = frame.ColorAt({400, 300});
    }
    int frames = 0;
    size_t lastSize = 0;
    Color lastColor;
};

}  // namespace

TEST_F(RenderFixture, AnUnreadHeadlessFrameMatchesADrawnOneWhenRead) {
    Sprite("near", {1, 0, 0, 1}, {0, 0});
    Sprite("far", {0, 1, 0, 1}, {40, 0});  // out of view: not in the list
    CountingBackend backend;
    RenderModule::Instance().SetBackend(&backend);
    harness.Frames(3);
    EXPECT_EQ(backend.frames, 3);
    ASSERT_GT(backend.lastSize, 0u);

    RenderModule::Instance().SetBackend(nullptr);
    harness.Frames(2);
    EXPECT_EQ(backend.frames, 3);
    const DrawList& read = RenderModule::Instance().lastFrame();
    EXPECT_EQ(read.size(), backend.lastSize);
    EXPECT_TRUE(Near(read.ColorAt({400, 300}), backend.lastColor));
    EXPECT_TRUE(Near(read.ColorAt({400, 300}), {1, 0, 0, 1}));
}
