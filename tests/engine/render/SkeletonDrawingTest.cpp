// A skeleton on an object with a SpriteRenderer is drawn slot by slot: each attachment is the
// sprite of its name, placed on its bone.
#include "RenderFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// With the fixture's camera a world point (x, y) is at pixel (400 + 60 x, 300 + 60 y).
Vector2 Pixel(float x, float y) { return {400.0f + 60.0f * x, 300.0f + 60.0f * y}; }

const Color BACKGROUND{0.1f, 0.1f, 0.1f, 1};
const Color RED{1, 0, 0, 1};
const Color GREEN{0, 1, 0, 1};
const Color BLUE{0, 0, 1, 1};
const Color STAND_IN{1, 1, 0, 1};

// A body on the root and an arm: a bar 2 long from the shoulder bone along +x; skins "red"
// and "green" dress the body; "swing" turns the shoulder from 0 to 90 degrees in a second.
const char* ARM_SKELETON = R"({
  "bones": [{"name": "root"}, {"name": "shoulder", "parent": "root", "x": 0.5}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"},
            {"name": "arm", "bone": "shoulder", "attachment": "arm"}],
  "skins": [
    {"name": "default", "attachments": {"arm": {"arm": {"name": "blue-box", "x": 1.0, "width": 2.0, "height": 0.4}}}},
    {"name": "red", "attachments": {"body": {"body": {"name": "red-box", "width": 1.0, "height": 1.0}}}},
    {"name": "green", "attachments": {"body": {"body": {"name": "green-box", "width": 1.0, "height": 1.0}}}}
  ],
  "animations": {"swing": {"duration": 1.0, "bones": {"shoulder": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}}}
})";

class SkeletonDrawingTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        for (auto [name, color] : {std::pair{"red-box", RED}, {"green-box", GREEN}, {"blue-box", BLUE}}) {
            SpriteDef def;
            def.name = name;
            def.color = color;
            SpriteTable::Add(def);
        }
    }

    // An object at `at` with the skeleton and a stand-in sprite of 1 x 1.
    SkeletonAnimation& Figure(const char* json, Vector2 at = {0, 0}, const char* skin = "red") {
        SpriteRenderer& sprite = Sprite("stand-in", STAND_IN, at);
        auto* skeleton = sprite.gameObject().AddComponent<SkeletonAnimation>();
        skeleton->m_initialSkinName = skin;
        EXPECT_TRUE(skeleton->Initialize(SkeletonData::Parse(json, "figure")));
        return *skeleton;
    }
    Bone& Shoulder(SkeletonAnimation& figure) { return *figure.skeleton()->FindBone("shoulder"); }
};

}  // namespace

TEST_F(SkeletonDrawingTest, EachSlotShowsItsAttachmentOnItsBoneInsteadOfTheStandIn) {
    Figure(ARM_SKELETON);
    const DrawList& frame = Frame();
    EXPECT_TRUE(Near(frame.ColorAt(Pixel(0, 0)), RED)) << "the body on the root";
    EXPECT_TRUE(Near(frame.ColorAt(Pixel(2.2f, 0)), BLUE)) << "the arm 0.5 + 1 along, 2 long";
    EXPECT_TRUE(Near(frame.ColorAt(Pixel(2.2f, 0.3f)), BACKGROUND)) << "the arm is 0.4 high";
    EXPECT_TRUE(Near(frame.ColorAt(Pixel(0.4f, 0.4f)), RED)) << "no stand-in drawn around it";
}

TEST_F(SkeletonDrawingTest, ABonesRotationTurnsItsAttachmentWhetherSetInCodeOrByTheRunningAnimation) {
    SkeletonAnimation& figure = Figure(ARM_SKELETON);
    Shoulder(figure).rotation = 90;
    const DrawList* frame = &Frame();
    EXPECT_TRUE(Near(frame->ColorAt(Pixel(0.5f, 1.7f)), BLUE)) << "the arm now points up from the shoulder";
    EXPECT_TRUE(Near(frame->ColorAt(Pixel(2.2f, 0)), BACKGROUND));

    Shoulder(figure).rotation = 0;
    figure.SetAnimationName("swing");
    harness.Step(0.5f);
    frame = &Frame();
    // Half way through: 45 degrees, the middle of the arm at 0.5 + 1.2 cos 45 along and up.
    EXPECT_NEAR(Shoulder(figure).rotation, 45.0f, 2.0f);
    const float d = 1.2f * 0.7071f;
    EXPECT_TRUE(Near(frame->ColorAt(Pixel(0.5f + d, d)), BLUE));
    EXPECT_TRUE(Near(frame->ColorAt(Pixel(2.2f, 0)), BACKGROUND));
}

TEST_F(SkeletonDrawingTest, AFlippedSkeletonOrObjectMirrorsTheDrawing) {
    struct Case {
        const char* what;
        float skeletonScaleX;
        float objectScaleX;
        float armX;  // where the middle of the arm is seen
    };
    const Case cases[] = {
        {"as set up", 1, 1, 2.2f},
        {"the skeleton flipped", -1, 1, -2.2f},
        {"the object flipped", 1, -1, -2.2f},
        {"both flipped", -1, -1, 2.2f},
    };
    SkeletonAnimation& figure = Figure(ARM_SKELETON);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        figure.skeleton()->scaleX = c.skeletonScaleX;
        figure.transform().SetLocalScale({c.objectScaleX, 1, 1});
        const DrawList& frame = Frame();
        EXPECT_TRUE(Near(frame.ColorAt(Pixel(c.armX, 0)), BLUE));
        EXPECT_TRUE(Near(frame.ColorAt(Pixel(-c.armX, 0)), BACKGROUND));
    }
}

TEST_F(SkeletonDrawingTest, SlotOrderIsDrawOrder) {
    // Two boxes on the same spot: the later slot covers the earlier.
    const char* layered = R"({
      "bones": [{"name": "root"}],
      "slots": [{"name": "%s", "bone": "root", "attachment": "%s"}, {"name": "%s", "bone": "root", "attachment": "%s"}],
      "skins": [{"name": "default", "attachments": {"back": {"back": {"name": "red-box"}}, "front": {"front": {"name": "green-box"}}}}]
    })";
    struct Case {
        const char* first;
        const char* second;
        Color seen;
    };
    const Case cases[] = {{"back", "front", GREEN}, {"front", "back", RED}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        char json[512];
        std::snprintf(json, sizeof json, layered, c.first, c.first, c.second, c.second);
        SkeletonAnimation& figure = Figure(json, {0, 0}, "");
        EXPECT_TRUE(Near(Frame().ColorAt(Pixel(0, 0)), c.seen));
        DestroyImmediate(&figure.gameObject());
    }
}

TEST_F(SkeletonDrawingTest, ASkinSwapChangesWhatIsDrawn) {
    SkeletonAnimation& figure = Figure(ARM_SKELETON);
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(0, 0)), RED));
    ASSERT_TRUE(figure.SetSkin("green"));
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(0, 0)), GREEN));
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(2.2f, 0)), BLUE)) << "the default skin's arm stays";
}

TEST_F(SkeletonDrawingTest, SlotAndSkeletonColoursTintItTheStandInsOnlyFadesIt) {
    SkeletonAnimation& figure = Figure(ARM_SKELETON);
    figure.skeleton()->FindSlot("body")->color = {1, 1, 1, 0.5f};
    figure.skeleton()->color = {0.5f, 1, 1, 1};
    auto* sprite = figure.GetComponent<SpriteRenderer>();
    sprite->SetColor(Color{0, 1, 1, 1});
    // Half of the half red over the background; the stand-in's cyan leaves it red.
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(0, 0)), {0.3f, 0.05f, 0.05f, 1}));
    sprite->SetColor(Color{0, 1, 1, 0.5f});
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(2.2f, 0)), {0.05f, 0.05f, 0.55f, 1})) << "its alpha fades the skeleton";
    sprite->SetColor(Color::white());
    sprite->SetFloat("_FillPhase", 1);
    sprite->SetColor("_FillColor", Color::white());
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(2.2f, 0)), Color::white())) << "the hit flash reaches the skeleton";
}

TEST_F(SkeletonDrawingTest, TheStandInSpriteDrawsWhileTheSkeletonHasNothingToShow) {
    // Attachments the sprite table does not know, a point attachment, an empty slot.
    const char* bare = R"({
      "bones": [{"name": "root"}],
      "slots": [{"name": "body", "bone": "root", "attachment": "body"}, {"name": "mark", "bone": "root", "attachment": "mark"},
                {"name": "empty", "bone": "root"}],
      "skins": [{"name": "default", "attachments": {"body": {"body": {"name": "no-such-sprite"}},
                                                   "mark": {"mark": {"name": "red-box", "type": "point"}}}}]
    })";
    SkeletonAnimation& figure = Figure(bare, {0, 0}, "");
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(0, 0)), STAND_IN));
    figure.skeleton()->SetAttachment("empty", "");
    Skin shown("shown");
    shown.SetAttachment(2, "box", Attachment{.name = "green-box"});
    figure.skeleton()->SetSkin(shown);
    figure.skeleton()->SetAttachment("empty", "box");
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(0, 0)), GREEN)) << "once a slot shows a known sprite, the skeleton draws";
    figure.SetMeshVisible(false);
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(0, 0)), BACKGROUND)) << "a hidden skeleton draws nothing";
}

TEST_F(SkeletonDrawingTest, WhatTheBoundsTakeInFollowsThePose) {
    // The object stands left of the view; only its arm reaches in, and only while it points right.
    SkeletonAnimation& figure = Figure(ARM_SKELETON, {-8, 0});
    const DrawList* frame = &Frame();
    EXPECT_TRUE(Near(frame->ColorAt(Pixel(-5.8f, 0)), BLUE));
    const Rect bounds = figure.GetComponent<SpriteRenderer>()->worldBounds();
    EXPECT_NEAR(bounds.xMax(), -8 + 0.5f + 2.0f, 1e-3f);
    EXPECT_NEAR(bounds.xMin(), -8.5f, 1e-3f);
    Shoulder(figure).rotation = 180;
    EXPECT_NEAR(figure.GetComponent<SpriteRenderer>()->worldBounds().xMax(), -7.5f, 1e-3f)
        << "a pose change with the Transform unchanged";
    EXPECT_EQ(Frame().size(), 0u) << "nothing of it in view now";
}
