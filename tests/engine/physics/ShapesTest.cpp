/*
 * Checks how collider settings and Transforms become Box2D shapes. A table of cases compares world
 * bounds with values worked out by hand, and further tests cover concave and degenerate outlines,
 * the splitting into convex pieces and the rebuilding of shapes after a change. Most tests go
 * through colliders on game objects, while the ShapeBuilder tests call the builder directly and
 * need no world. A setter on a collider shows in its bounds or shape count right away, whereas a
 * changed scale is picked up by the next frame.
 */
#include <cmath>
#include <random>

#include "PhysicsTestSupport.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/ShapeBuilder2D.h"

using namespace engine;
using namespace physics_test;

namespace {

// One row of the table: how to make the collider, the Transform it is made under, and the centre
// and full size, not half extents, that its bounds must have in world space.
struct BoundsCase {
    const char* name;
    std::function<Collider2D*(GameObject&)> make;
    Vector3 position;
    float rotation;
    Vector3 scale;
    Vector2 center;
    Vector2 size;
};

// GoogleTest finds this function by its name and signature and prints the case name with it;
// otherwise it would dump the bytes of the struct.
void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }

class ColliderBounds : public PhysicsTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(ColliderBounds, FollowShapeOffsetAndTransform) {
    const BoundsCase& c = GetParam();
    GameObject& go = GameObject::Create("shape");
    go.transform().SetPosition(c.position);
    go.transform().SetRotationZ(c.rotation);
    go.transform().SetLocalScale(c.scale);
    // Made after the Transform is set and measured without running a frame, so the bounds have to
    // be right from the moment of creation.
    Collider2D* collider = c.make(go);
    Bounds2D b = collider->bounds();
    // The tolerance is tighter than the 0.01 skin Box2D puts around polygons, so bounds that
    // included the skin would fail.
    EXPECT_NEAR(b.center.x, c.center.x, 1e-4f);
    EXPECT_NEAR(b.center.y, c.center.y, 1e-4f);
    EXPECT_NEAR(b.size().x, c.size.x, 1e-4f);
    EXPECT_NEAR(b.size().y, c.size.y, 1e-4f);
}

Collider2D* Box(GameObject& go, Vector2 size, Vector2 offset) {
    auto* box = go.AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    return box;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderBounds,
    ::testing::Values(BoundsCase{"Box",
                                 [](GameObject& g) {
                                     return Box(g, {2, 1}, {0, 0});
                                 },
                                 {1, 2, 0},
                                 0,
                                 {1, 1, 1},
                                 {1, 2},
                                 {2, 1}},
                      BoundsCase{"BoxWithOffset",
                                 [](GameObject& g) {
                                     // The offset is added to the position: (1 + 1, 2 + 0.5).
                                     return Box(g, {2, 1}, {1, 0.5f});
                                 },
                                 {1, 2, 0},
                                 0,
                                 {1, 1, 1},
                                 {2, 2.5f},
                                 {2, 1}},
                      BoundsCase{"BoxScaled",
                                 [](GameObject& g) {
                                     // Scale acts on the offset as well as the size: the centre
                                     // goes to 1 * 2 = 2 and the size becomes 2 * 2 by 1 * 3.
                                     return Box(g, {2, 1}, {1, 0});
                                 },
                                 {0, 0, 0},
                                 0,
                                 {2, 3, 1},
                                 {2, 0},
                                 {4, 3}},
                      BoundsCase{"BoxMirroredByNegativeScale",
                                 [](GameObject& g) {
                                     // The negative scale carries the offset to the other side,
                                     // while the size has to stay positive.
                                     return Box(g, {1, 1}, {1, 0});
                                 },
                                 {0, 0, 0},
                                 0,
                                 {-1, 1, 1},
                                 {-1, 0},
                                 {1, 1}},
                      BoundsCase{"BoxTurned90",
                                 [](GameObject& g) {
                                     // A quarter turn takes the offset from (1, 0) to (0, 1) and
                                     // swaps width and height.
                                     return Box(g, {2, 1}, {1, 0});
                                 },
                                 {0, 0, 0},
                                 90,
                                 {1, 1, 1},
                                 {0, 1},
                                 {1, 2}},
                      BoundsCase{"CircleTakesTheLargerScale",
                                 [](GameObject& g) {
                                     // A circle cannot become an ellipse, so the larger factor
                                     // counts: 0.5 * 3 = 1.5, a diameter of 3 both ways. The
                                     // offset is still scaled per axis and stays at (0, 1).
                                     auto* c = g.AddComponent<CircleCollider2D>();
                                     c->SetRadius(0.5f);
                                     c->SetOffset({0, 1});
                                     return c;
                                 },
                                 {0, 0, 0},
                                 0,
                                 {3, 1, 1},
                                 {0, 1},
                                 {3, 3}},
                      BoundsCase{"VerticalCapsule",
                                 [](GameObject& g) {
                                     // No direction is set, so this also checks that vertical is
                                     // the default. The height of 3 includes the round ends.
                                     auto* c = g.AddComponent<CapsuleCollider2D>();
                                     c->SetSize({1, 3});
                                     return c;
                                 },
                                 {0, 0, 0},
                                 0,
                                 {1, 1, 1},
                                 {0, 0},
                                 {1, 3}},
                      BoundsCase{"HorizontalCapsule",
                                 [](GameObject& g) {
                                     auto* c = g.AddComponent<CapsuleCollider2D>();
                                     c->SetSize({4, 1});
                                     // Turns the long axis: the round ends now lie left and right,
                                     // inside the width of 4.
                                     c->SetDirection(CapsuleDirection2D::Horizontal);
                                     return c;
                                 },
                                 {0, 0, 0},
                                 0,
                                 {1, 1, 1},
                                 {0, 0},
                                 {4, 1}},
                      BoundsCase{"ConcavePolygon",
                                 [](GameObject& g) {
                                     auto* c = g.AddComponent<PolygonCollider2D>();
                                     c->SetPoints({{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
                                     return c;
                                 },
                                 {0, 0, 0},
                                 0,
                                 {1, 1, 1},
                                 {1.5f, 1},
                                 {3, 2}},
                      BoundsCase{"Edge",
                                 [](GameObject& g) {
                                     // The points reach from 0 to 1 in height and the object
                                     // stands at 5, so the bounds run from 5 to 6 with their
                                     // centre at 5.5.
                                     auto* c = g.AddComponent<EdgeCollider2D>();
                                     c->SetPoints({{-2, 0}, {0, 1}, {2, 0}});
                                     return c;
                                 },
                                 {0, 5, 0},
                                 0,
                                 {1, 1, 1},
                                 {0, 5.5f},
                                 {4, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ConcavePolygonsKeepTheirNotches) {
    GameObject& go = GameObject::Create("u");
    auto* u = go.AddComponent<PolygonCollider2D>();
    u->SetPoints({{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    // The left arm, the right arm and the base in turn. Together with the notch, which a convex
    // hull would fill, they show that the outline is split and not wrapped.
    EXPECT_TRUE(u->OverlapPoint({0.5f, 1.5f}));
    EXPECT_TRUE(u->OverlapPoint({2.5f, 1.5f}));
    EXPECT_TRUE(u->OverlapPoint({1.5f, 0.5f}));
    EXPECT_FALSE(u->OverlapPoint({1.5f, 1.5f}));  // in the notch
    // Clockwise input works the same.
    u->SetPoints({{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}, {0, 0}});
    // The same eight corners in the opposite order; a split that relied on one winding would fill
    // the notch or lose the arms.
    EXPECT_FALSE(u->OverlapPoint({1.5f, 1.5f}));
    EXPECT_TRUE(u->OverlapPoint({0.5f, 1.5f}));
}

TEST_F(PhysicsTest, DegenerateShapesAreDroppedOrThinnedWithoutHarm) {
    GameObject& go = GameObject::Create("odd");
    auto* box = go.AddComponent<BoxCollider2D>();
    box->SetSize({0, 0});
    // No area means no shape at all, and the bounds must then be empty rather than left over from
    // the default size.
    EXPECT_EQ(box->shapeCount(), 0);
    EXPECT_EQ(box->bounds().size(), Vector2{});
    box->SetSize({4, 0.001f});  // too thin for a polygon: kept as a segment
    EXPECT_EQ(box->shapeCount(), 1);
    EXPECT_NEAR(box->bounds().size().x, 4.0f, 1e-4f);
    // The segment is still solid to queries: a ray from straight above hits it.
    EXPECT_TRUE(Physics2D::Raycast({0, 5}, {0, -1}));

    auto* polygon = GameObject::Create("line").AddComponent<PolygonCollider2D>();
    // Three points on one line enclose nothing, and neither does the empty list below; both leave
    // a collider without shapes.
    polygon->SetPoints({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(polygon->shapeCount(), 0);
    polygon->SetPoints({});
    EXPECT_EQ(polygon->shapeCount(), 0);
    auto* edge = GameObject::Create("dot").AddComponent<EdgeCollider2D>();
    // Both ends coincide, so the edge has no length.
    edge->SetPoints({{1, 1}, {1, 1}});
    EXPECT_EQ(edge->shapeCount(), 0);
    auto* circle = GameObject::Create("none").AddComponent<CircleCollider2D>();
    circle->SetRadius(0);
    EXPECT_EQ(circle->shapeCount(), 0);
    // A zero scale collapses a shape without trouble.
    GameObject& flat = StaticBox("flat", {0, 0}, {1, 1});
    flat.transform().SetLocalScale({0, 0, 1});
    // The scale is taken over during the frame, so the shape count is read after it.
    harness.Frames(1);
    EXPECT_EQ(flat.GetComponent<Collider2D>()->shapeCount(), 0);
}

TEST_F(PhysicsTest, ScaleChangesRebuildTheShapeAtTheNextStep) {
    GameObject& go = StaticBox("grow", {0, 0}, {1, 1});
    go.transform().SetLocalScale({4, 1, 1});
    harness.Frames(1);
    EXPECT_NEAR(go.GetComponent<Collider2D>()->bounds().size().x, 4.0f, 1e-4f);
    // At scale 4 the box reaches from -2 to 2. The point 1.9 lies inside it but far outside the
    // old half width of 0.5, so queries see the new shape too.
    EXPECT_TRUE(Physics2D::OverlapPoint({1.9f, 0}));
}

TEST(ShapeBuilder, ConvexPiecesCoverTheOutline) {
    // An outline that is already convex and small enough must come back whole, not cut into
    // triangles.
    auto pieces = ShapeBuilder2D::ConvexPieces({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].size(), 4u);
    // A twelve-sided convex outline is fanned into pieces of at most 8 points.
    std::vector<Vector2> round;
    for (int i = 0; i < 12; ++i) {
        // Twelve points, 30 degrees apart on the unit circle, in counter-clockwise order.
        float a = static_cast<float>(i) * 3.14159265f / 6.0f;
        round.push_back({std::cos(a), std::sin(a)});
    }
    pieces = ShapeBuilder2D::ConvexPieces(round);
    // A cut repeats its two end points in both pieces, so two pieces hold 12 + 2 = 14 points
    // between them, which fits the limit of 8 each, Box2D's default maximum for a polygon.
    EXPECT_EQ(pieces.size(), 2u);
    for (const auto& p : pieces) EXPECT_LE(p.size(), 8u);
    // Collinear and repeated points go.
    pieces = ShapeBuilder2D::ConvexPieces({{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}});
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].size(), 4u);
}

// Box2D makes a convex outline into the same polygon however it is reached: straight from the
// outline's points, or through their hull (a repeated point sends it that way). Concave
// outlines and a star going round twice become their hull either way.
TEST(ShapeBuilder, OutlinesMakeTheSamePolygonWhicheverWayTheyTake) {
    const std::vector<std::vector<Vector2>> outlines = {
        {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}},  // a box
        {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}},  // clockwise
        {{0, 0}, {3, 0}, {1, 2}},                                      // a triangle
        {{1, 0}, {0.5f, 0.87f}, {-0.5f, 0.87f}, {-1, 0}, {-0.5f, -0.87f}, {0.5f, -0.87f}},
        {{0, 0}, {2, 1}, {0, 2}, {0.5f, 1}},                                           // a dart
        {{0, 1}, {0.59f, -0.81f}, {-0.95f, 0.31f}, {0.95f, 0.31f}, {-0.59f, -0.81f}},  // a star
        {{0, 0}, {1, 0}, {1, 1e-5f}, {0, 1e-5f}},                                      // a sliver
    };
    std::mt19937 random(5);
    auto uniform = [&random](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    for (size_t o = 0; o < outlines.size(); ++o) {
        // Forty random transforms for each of the seven outlines, 280 pairs in all, since rounding
        // differs from one to the next.
        for (int t = 0; t < 40; ++t) {
            const float angle = uniform(0, 6.2831853f);
            // Every odd t mirrors the outline along x, which reverses its winding, so both
            // windings are tried for each outline.
            const float sx = uniform(0.2f, 3) * (t % 2 ? -1.0f : 1.0f), sy = uniform(0.2f, 3);
            const float cs = std::cos(angle), sn = std::sin(angle);
            // Scale first, then rotation, written row by row, with the translation last. At angle
            // 0 with sx = -2 the first row is -2, 0: a plain mirrored stretch.
            const ShapeBuilder2D::Affine toBody{cs * sx, -sn * sy, sn * sx, cs * sy, uniform(-5, 5), uniform(-5, 5)};
            ColliderShape2D straight{ColliderShape2D::Kind::Polygon, outlines[o], 0.0f};
            ColliderShape2D repeated = straight;
            // Closing the outline with its own first point adds nothing to its geometry and serves
            // only to send it the other way.
            repeated.points.push_back(repeated.points.front());
            std::vector<ShapeBuilder2D::MadeShape> a, b;
            ShapeBuilder2D::MakeShapes({straight}, toBody, a);
            ShapeBuilder2D::MakeShapes({repeated}, toBody, b);
            SCOPED_TRACE(testing::Message() << "outline " << o << " transform " << t);
            // Asserted because the code below indexes the first element of both lists.
            ASSERT_EQ(a.size(), b.size());
            ASSERT_EQ(a.size(), 1u);
            ASSERT_EQ(a[0].type, b[0].type);
            // A very thin outline may come out as something other than a polygon, as the thin box
            // in an earlier test becomes a segment. Then only the equal type is checked, since the
            // polygon fields would have no meaning.
            if (a[0].type != b2Shape::e_polygon) continue;
            const b2PolygonShape &pa = a[0].polygon, &pb = b[0].polygon;
            // Equal counts are required before the loop, which uses one index for both polygons.
            ASSERT_EQ(pa.m_count, pb.m_count);
            for (int i = 0; i < pa.m_count; ++i) {
                // Exact equality is meant here, and at the same index: both ways have to agree on
                // the starting vertex and the order, not just on the set of corners.
                EXPECT_EQ(pa.m_vertices[i].x, pb.m_vertices[i].x);
                EXPECT_EQ(pa.m_vertices[i].y, pb.m_vertices[i].y);
                EXPECT_EQ(pa.m_normals[i].x, pb.m_normals[i].x);
                EXPECT_EQ(pa.m_normals[i].y, pb.m_normals[i].y);
            }
            EXPECT_EQ(pa.m_centroid.x, pb.m_centroid.x);
            EXPECT_EQ(pa.m_centroid.y, pb.m_centroid.y);
        }
    }
}

}  // namespace

// A turn round leaves a centred box as it is, and a scale or a new size gives the shape its
// new extents in place: no shape is made anew, so contacts carry on. A new collider set up
// over several calls (size, offset, scale) is made once; a new trigger flag makes it anew.
TEST_F(PhysicsTest, ShapesFollowTurnsScalesAndSizesInPlace) {
    // A trigger reaching 4 units to each side of the origin. Every shape the walker takes on below
    // fits inside it, so the overlap has no geometric reason to end.
    GameObject& zone = StaticBox("zone", {0, 0}, {8, 8}, true);
    Log(zone);
    GameObject& walker = DynamicBox("walker", {0, 0}, {1, 1});
    // Otherwise the walker would fall out of the zone during the test.
    Body(walker).SetGravityScale(0);
    auto* box = walker.GetComponent<BoxCollider2D>();
    harness.Frames(2);
    // Asserted first, because the missing exit checked later proves nothing unless the walker
    // really entered.
    ASSERT_EQ(ContactLog::Of("zone").trigger.enter, 1);
    PhysicsWorld2D& world = *PhysicsWorld2D::Active();
    // The cases build on one another and must stay in this order. The width goes from 1 to 2 with
    // the scale, then to 2 * 2 = 4 with the new size, and the offset of 0.5 times the scale of -2
    // puts the centre at -1.
    const struct {
        const char* what;
        std::function<void()> change;
        float width;
        float centreX;
    } cases[] = {
        {"turned round",
         [&] {
             walker.transform().SetLocalScale({-1, 1, 1});
         },
         1.0f, 0.0f},
        {"scaled",
         [&] {
             walker.transform().SetLocalScale({-2, 1, 1});
         },
         2.0f, 0.0f},
        {"resized",
         [&] {
             box->SetSize({2, 1});
         },
         4.0f, 0.0f},
        {"offset (mirrored by the scale)",
         [&] {
             box->SetOffset({0.5f, 0});
         },
         4.0f, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Read anew for each case, so a shape made during one is not charged to the next.
        const uint64_t made = world.shapesMade();
        c.change();
        harness.Frames(1);
        EXPECT_EQ(world.shapesMade(), made) << "no shape made anew";
        EXPECT_NEAR(box->bounds().size().x, c.width, 1e-4f);
        EXPECT_NEAR(box->bounds().center.x, c.centreX, 1e-4f);
        // A point close to the right edge. After resizing it is 4 * 0.45 = 1.8, inside the new
        // half width of 2 but outside the previous 1, so the shape in the world has changed and
        // not only the reported bounds.
        EXPECT_TRUE(Physics2D::OverlapPoint({c.centreX + c.width * 0.45f, 0}));
    }
    // A shape made anew would have ended the contact and begun another, which the log would show
    // as an exit.
    EXPECT_EQ(ContactLog::Of("zone").trigger.exit, 0) << "the overlap carried on throughout";

    uint64_t made = world.shapesMade();
    GameObject& bullet = GameObject::Create("bullet");
    auto* circle = bullet.AddComponent<CircleCollider2D>();
    // Each of these three changes could make the shape by itself; the count after the frame shows
    // that they are gathered into one.
    circle->SetOffset({0.1f, 0});
    circle->SetRadius(0.3f);
    bullet.transform().SetLocalScale({2, 2, 1});
    harness.Frames(1);
    EXPECT_EQ(world.shapesMade(), made + 1) << "made once";
    // Radius 0.3 * scale 2 * 2 for the diameter = 1.2, so the single shape already carries the
    // last of the settings.
    EXPECT_NEAR(circle->bounds().size().x, 1.2f, 1e-4f);
    // Taken again, because the bullet's shape has raised the counter since the last reading.
    made = world.shapesMade();
    box->SetIsTrigger(true);
    // No frame runs in between: the trigger flag remakes the walker's one shape at once, unlike
    // the changes in the table above.
    EXPECT_EQ(world.shapesMade(), made + 1) << "a new trigger flag makes the shape anew";
}
