// Without a backend the draw list is built only when read, and reads the same as a drawn one.
#include "RenderFixture.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteTable.h"

using namespace engine;

namespace {

// Copies the size and the centre colour out of the frame during Present, so the test can compare
// them after the backend is gone.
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
    // An empty list would make the size comparison below pass without proving anything.
    ASSERT_GT(backend.lastSize, 0u);

    // The count staying at 3 over the next two frames shows that they did not reach the backend,
    // so the list read afterwards has to come from the headless path.
    RenderModule::Instance().SetBackend(nullptr);
    harness.Frames(2);
    EXPECT_EQ(backend.frames, 3);
    const DrawList& read = RenderModule::Instance().lastFrame();
    EXPECT_EQ(read.size(), backend.lastSize);
    EXPECT_TRUE(Near(read.ColorAt({400, 300}), backend.lastColor));
    EXPECT_TRUE(Near(read.ColorAt({400, 300}), {1, 0, 0, 1}));
}

TEST_F(RenderFixture, ARendererSeesItsSpriteReplacedOrRenamed) {
    SpriteRenderer& s = Sprite("coin", {1, 0, 0, 1}, {0, 0});
    EXPECT_TRUE(Near(Frame().ColorAt({400, 300}), {1, 0, 0, 1}));
    SpriteDef bigger;
    bigger.name = "coin";
    bigger.color = {0, 0, 1, 1};
    bigger.size = {4, 4};
    // Adding a second entry under the same name replaces the first. The renderer is not told, yet
    // its next frame and its bounds must follow the table.
    SpriteTable::Add(bigger);
    EXPECT_TRUE(Near(Frame().ColorAt({400, 300}), {0, 0, 1, 1})) << "the replaced entry";
    EXPECT_FLOAT_EQ(s.bounds().width, 4.0f);
    // No size is set here, so the width of 1 checked below is the default of the definition.
    SpriteDef other;
    other.name = "gem";
    other.color = {0, 1, 0, 1};
    SpriteTable::Add(other);
    s.SetSprite("gem");
    EXPECT_TRUE(Near(Frame().ColorAt({400, 300}), {0, 1, 0, 1})) << "the new name";
    EXPECT_FLOAT_EQ(s.bounds().width, 1.0f);
}
