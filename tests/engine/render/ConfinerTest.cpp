/*
 * Checks that the view is held inside a border while the virtual camera goes on following its
 * target. A target, a virtual camera with a confiner and a brain on the main camera form a chain,
 * so a move of the target reaches the view within one frame. Expected positions are the border
 * pulled in by half the view, which depends on the lens size and the 800 x 600 screen.
 */
#include "RenderFixture.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraConfiner2D.h"
#include "engine/render/Polygon2D.h"
#include "engine/render/VirtualCamera.h"

using namespace engine;

namespace {

// Stands in for a physics box collider: the confiner reads its listed fields.
class FakeBoxCollider2D final : public Component {
    ENGINE_COMPONENT(FakeBoxCollider2D)
    Vector2 m_size{1, 1};
    Vector2 m_offset;
    void Fields(FieldVisitor& v) override {
        v.Field("m_size", m_size);
        v.Field("m_offset", m_offset);
    }
};

}  // namespace

class ConfinerTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // Cutting instead of blending lets ViewAt read a settled position after a single frame.
        camera->gameObject().AddComponent<CameraBrain>()->SetDefaultBlendStyle(CameraBlendStyle::Cut);
        target = &GameObject::Create("target");
        GameObject& v = GameObject::Create("vcam");
        v.transform().SetPosition({0, 0, -10});
        vcam = v.AddComponent<VirtualCamera>();
        vcam->SetFollow(&target->transform());
        confiner = v.AddComponent<CameraConfiner2D>();
    }
    Vector2 ViewAt(Vector2 targetAt) {
        target->transform().SetPosition({targetAt.x, targetAt.y, 0});
        harness.Frames(1);
        return camera->transform().position();
    }

    GameObject* target = nullptr;
    VirtualCamera* vcam = nullptr;
    CameraConfiner2D* confiner = nullptr;
};

TEST_F(ConfinerTest, TheViewStaysInsideABox) {
    // A 40 x 16 border; the view is 13.33 x 10 (800 x 600 at lens 5).
    confiner->SetBoundingPolygon({{-20, -8}, {20, -8}, {20, 8}, {-20, 8}});
    // Half the width is 6.67, so the view centre stops at 20 - 6.67 = 13.33 on the right and at
    // (-13.33, -3) in the lower left corner.
    const float halfWidth = 5.0f * 800.0f / 600.0f;
    EXPECT_EQ(ViewAt({0, 0}), Vector2(0, 0));
    Vector2 right = ViewAt({100, 0});
    EXPECT_NEAR(right.x, 20.0f - halfWidth, 1e-3f);
    Vector2 corner = ViewAt({-100, -100});
    EXPECT_NEAR(corner.x, -20.0f + halfWidth, 1e-3f);
    EXPECT_NEAR(corner.y, -8.0f + 5.0f, 1e-3f);
    EXPECT_EQ(Vector2(vcam->transform().position()), Vector2(-100, -100)) << "only the view is confined";
    confiner->SetEnabled(false);
    EXPECT_EQ(ViewAt({100, 0}), Vector2(100, 0));
}

// An axis the view does not fit is centred and the other is still clamped: x goes to 8 / 2 = 4 and
// y stops at 20 - 5 = 15. A lens of 12 makes the view 24 tall, so y is centred too.
TEST_F(ConfinerTest, AViewLargerThanTheShapeIsCentredOnIt) {
    confiner->SetBoundingPolygon({{0, 0}, {8, 0}, {8, 20}, {0, 20}});  // narrower than the view
    Vector2 at = ViewAt({50, 50});
    EXPECT_NEAR(at.x, 4.0f, 1e-2f);
    EXPECT_NEAR(at.y, 15.0f, 1e-2f);
    vcam->SetLensOrthographicSize(12.0f);  // now taller too
    at = ViewAt({50, 50});
    EXPECT_NEAR(at.x, 4.0f, 1e-2f);
    EXPECT_NEAR(at.y, 10.0f, 1e-2f);
}

TEST_F(ConfinerTest, ASlantedShapeKeepsEveryCornerOfTheViewInside) {
    std::vector<Vector2> diamond{{0, -30}, {40, 0}, {0, 30}, {-40, 0}};
    confiner->SetBoundingPolygon(diamond);
    const float hw = 5.0f * 800.0f / 600.0f, hh = 5.0f;
    // The first three targets lie outside the diamond and force a move. At the origin a view
    // corner gives 6.67 / 40 + 5 / 30 = 0.33, below the 1 of an edge.
    for (Vector2 wanted : {Vector2{100, 0}, Vector2{30, 25}, Vector2{-5, -40}, Vector2{0, 0}}) {
        Vector2 c = ViewAt(wanted);
        for (Vector2 corner : {Vector2{-hw, -hh}, Vector2{hw, -hh}, Vector2{hw, hh}, Vector2{-hw, hh}}) {
            EXPECT_TRUE(Polygon2D::ContainsConvex(Polygon2D::ConvexHull(diamond), c + corner))
                << "target " << wanted.x << "," << wanted.y;
        }
    }
    EXPECT_EQ(ViewAt({0, 0}), Vector2(0, 0)) << "inside already: not moved";
}

TEST_F(ConfinerTest, AColliderShapeIsReadAndReReadAfterInvalidation) {
    GameObject& border = GameObject::Create("border");
    border.transform().SetPosition({100, 0, 0});
    auto* box = border.AddComponent<FakeBoxCollider2D>();
    // The left edge is 100 + 5 - 15 = 90, which puts the view at 96.67; with the border moved by
    // 100 it is 196.67.
    box->m_size = {30, 12};
    box->m_offset = {5, 0};
    confiner->SetBoundingShape(&border.transform());  // an object: its collider is found
    const float hw = 5.0f * 800.0f / 600.0f;
    EXPECT_NEAR(ViewAt({0, 0}).x, 105.0f - 15.0f + hw, 1e-3f);
    border.transform().SetPosition({200, 0, 0});
    EXPECT_NEAR(ViewAt({0, 0}).x, 105.0f - 15.0f + hw, 1e-3f) << "the cached border until invalidated";
    confiner->InvalidateCache();
    EXPECT_NEAR(ViewAt({0, 0}).x, 205.0f - 15.0f + hw, 1e-3f);
    EXPECT_EQ(confiner->boundingShape(), &border.transform());
    EXPECT_TRUE(confiner->hasShape());
}

TEST_F(ConfinerTest, NoShapeConfinesNothing) {
    EXPECT_FALSE(confiner->hasShape());
    EXPECT_EQ(ViewAt({77, -3}), Vector2(77, -3));
    confiner->SetBoundingPolygon({{0, 0}, {1, 1}});  // not an area
    EXPECT_EQ(ViewAt({-7, 3}), Vector2(-7, 3));
}
