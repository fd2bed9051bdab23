/*
 * Checks ray, shape-cast, overlap and contact queries against small scenes whose answers can be
 * worked out by hand from box centres and sizes. A test builds its scene, runs the queries and
 * compares the collider found, the distance or the count. Switches such as queriesStartInColliders
 * are shared state on Physics2D, not arguments, so setting one changes the calls after it and the
 * order of lines within a test matters. Scenes start without gravity; the two tests that need
 * resting bodies turn it on and run frames before they ask.
 */
#include <array>

#include "PhysicsTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace engine;
using namespace physics_test;

namespace {

class QueriesTest : public PhysicsTest {
protected:
    void SetUp() override {
        // Without gravity the dynamic bodies stay where a test puts them, so expected distances
        // hold.
        Physics2D::gravity = {0.0f, 0.0f};
        // The names must be registered before a mask can be built from them; the MaskByNames case
        // looks up "ground".
        Layers::SetName(8, "ground");
        Layers::SetName(9, "monster");
    }
    // Hands back the object it was given, so it can wrap the call that creates it.
    static GameObject& OnLayer(GameObject& go, int layer) {
        go.layer = layer;
        return go;
    }
};

// One row of the mask table. A non-empty names list wins over mask, so a row that uses names can
// leave mask at 0.
struct MaskCase {
    const char* name;
    uint32_t mask;
    const char* expected;                 // "" for no hit
    std::vector<std::string> names = {};  // when set, the mask is made from these layer names
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class RaycastMasks : public QueriesTest, public ::testing::WithParamInterface<MaskCase> {};

// Along +x from the origin: a monster at x = 2, ground at x = 4, an "Ignore Raycast" wall
// at x = 1 and a Default-layer wall at x = 6.
TEST_P(RaycastMasks, FirstHitOnTheMaskedLayers) {
    OnLayer(StaticBox("hidden", {1, 0}, {0.2f, 2}), 2);
    OnLayer(StaticBox("monster", {2, 0}, {0.2f, 2}), 9);
    OnLayer(StaticBox("ground", {4, 0}, {0.2f, 2}), 8);
    StaticBox("wall", {6, 0}, {0.2f, 2});
    // MaskByNames gives "ground" and "Default", which makes bits 8 and 0; ground at x = 4 then
    // wins over the wall at x = 6. EmptyMask has no names either, so its 0 goes through unchanged
    // and must match nothing.
    uint32_t mask = GetParam().names.empty() ? GetParam().mask : LayerCollisionMatrix::MaskFromNames(GetParam().names);
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::INFINITE_DISTANCE, mask);
    std::string expected = GetParam().expected;
    if (expected.empty()) {
        EXPECT_FALSE(hit);
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name, expected);
}

// The last argument turns each case name into part of the test name, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Layers, RaycastMasks,
    ::testing::Values(MaskCase{"DefaultMaskSkipsIgnoreRaycast", Physics2D::DEFAULT_RAYCAST_LAYERS, "monster"},
                      MaskCase{"AllLayersIncludeIgnoreRaycast", Physics2D::ALL_LAYERS, "hidden"},
                      MaskCase{"GroundOnly", 1u << 8, "ground"},
                      MaskCase{"MaskByNames", 0u, "ground", {"ground", "Default"}},
                      MaskCase{"DefaultLayerOnly", 1u << 0, "wall"}, MaskCase{"EmptyMask", 0u, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueriesTest, RayReportsPointNormalDistanceAndFraction) {
    StaticBox("wall", {5, 0}, {2, 2});
    // The wall covers x from 4 to 6, so its near face is 4 units away. The length of 10 is in
    // world units although the direction is 2 long, hence a fraction of 4 / 10 = 0.4.
    RaycastHit2D hit = Physics2D::Raycast({0, 0.5f}, {2, 0}, 10.0f);  // direction need not be unit
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.4f, 1e-4f);
    // A collider without a Rigidbody2D still gives a valid hit, so callers must expect null here.
    EXPECT_EQ(hit.rigidbody(), nullptr);
}

TEST_F(QueriesTest, FiniteRaysStopShortAndUnboundedRaysReachFar) {
    StaticBox("near", {50, 0}, {1, 1});
    StaticBox("far", {0, 20000}, {1, 1});
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f));
    // The near face is at 50 - 0.5 = 49.5, so a ray of 49.6 only just reaches it.
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 49.6f));
    RaycastHit2D far = Physics2D::Raycast({0, 0}, {0, 1});
    ASSERT_TRUE(far);
    // Floats near 20000 are about 0.002 apart, so the tolerance is one such step; the 1e-4 used
    // elsewhere would be finer than the type can hold.
    EXPECT_NEAR(far.point.y, 19999.5f, 2e-3f);
    EXPECT_NEAR(far.distance, 19999.5f, 2e-3f);
}

TEST_F(QueriesTest, RayStartingInsideAColliderFollowsTheSetting) {
    // A walker whose wall ray starts inside its own box, with a wall ahead.
    GameObject& self = StaticBox("self", {0, 0}, {1, 1});
    StaticBox("wall", {3, 0}, {1, 1});

    RaycastHit2D hit = Physics2D::Raycast({0, -0.3f}, {1, 0}, 5.0f);
    ASSERT_TRUE(hit);
    // A ray that starts inside reports that collider at distance 0, with the origin as its point
    // and the reversed direction as its normal, as there is no surface crossing to measure.
    EXPECT_EQ(hit.gameObject(), &self);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.fraction, 0.0f);
    EXPECT_EQ(hit.point, (Vector2{0, -0.3f}));
    EXPECT_EQ(hit.normal, (Vector2{-1, 0}));
    EXPECT_EQ(Physics2D::RaycastAll({0, -0.3f}, {1, 0}, 5.0f).size(), 2u);

    // From here on the box around the origin is passed over, and the wall's near face at 3 - 0.5 =
    // 2.5 comes first.
    Physics2D::queriesStartInColliders = false;
    hit = Physics2D::Raycast({0, -0.3f}, {1, 0}, 5.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name, "wall");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    ASSERT_EQ(Physics2D::RaycastAll({0, -0.3f}, {1, 0}, 5.0f).size(), 1u);
}

TEST_F(QueriesTest, RayStartingInsideAConcaveColliderSkipsAllOfItWhenAsked) {
    // A U shape: the ray starts in the left arm and would cross the right arm.
    GameObject& u = GameObject::Create("u");
    u.AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    // Guards the premise: were the U a single shape, skipping only the shape around the origin
    // would pass too. Here that would wrongly report the right arm at x = 2.
    ASSERT_GT(u.GetComponent<Collider2D>()->shapeCount(), 1);
    StaticBox("beyond", {5, 1.5f}, {1, 1});
    Physics2D::queriesStartInColliders = false;
    RaycastHit2D hit = Physics2D::Raycast({0.5f, 1.5f}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name, "beyond");
}

TEST_F(QueriesTest, RaycastAllIsNearestFirstWithOneHitPerCollider) {
    GameObject& u = GameObject::Create("u");
    u.transform().SetPosition({4, 0});
    // Crossed twice by the ray (both arms), reported once at the first arm.
    u.AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    // Made before the nearer box on purpose, so that hits listed in creation order would fail. The
    // expected distances are 1.5, 4 and 9.5.
    StaticBox("second", {10, 1.5f}, {1, 1});
    StaticBox("first", {2, 1.5f}, {1, 1});
    auto hits = Physics2D::RaycastAll({0, 1.5f}, {1, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject()->name, "first");
    EXPECT_EQ(hits[1].gameObject()->name, "u");
    EXPECT_NEAR(hits[1].distance, 4.0f, 1e-4f);
    EXPECT_EQ(hits[2].gameObject()->name, "second");
}

TEST_F(QueriesTest, NonAllocFormsFillCountAndEmptyTheRestOfTheBuffer) {
    // Near faces lie at x = 1.5, 3.5, 5.5 and 7.5. With three slots the farthest box is the one
    // dropped, so the last slot holds box2.
    for (int i = 0; i < 4; ++i) StaticBox("box" + std::to_string(i), {2.0f + 2.0f * static_cast<float>(i), 0}, {1, 1});
    std::array<RaycastHit2D, 3> hits;
    EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, hits), 3);
    EXPECT_EQ(hits[2].gameObject()->name, "box2");
    // The same buffer is used again: a ray of 3 reaches box0 only, and the two later slots must
    // lose their hits from the call before.
    EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, hits, 3.0f), 1);
    EXPECT_TRUE(hits[0]);
    EXPECT_FALSE(hits[1]);
    EXPECT_FALSE(hits[2]);

    std::vector<Ref<Collider2D>> near(20);
    // The circle covers x from 1.4 to 6.6, which takes in box0 to box2; box3 starts at 7.5.
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({4, 0}, 2.6f, near), 3);
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({2, 0}, 0.5f, near), 1);
    // Slots past the count hold nothing from the earlier query.
    EXPECT_EQ(std::count_if(near.begin(), near.end(), [](const Ref<Collider2D>& c) { return c != nullptr; }), 1);
    EXPECT_EQ(near[0]->gameObject().name, "box0");
}

TEST_F(QueriesTest, TriggersAreSeenUnlessQueriesHitTriggersIsOff) {
    // The last argument makes the box a trigger.
    StaticBox("zone", {2, 0}, {1, 1}, true);
    StaticBox("wall", {4, 0}, {1, 1});
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).gameObject()->name, "zone");
    EXPECT_NE(Physics2D::OverlapCircle({2, 0}, 0.2f), nullptr);
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).gameObject()->name, "wall");
    EXPECT_EQ(Physics2D::OverlapCircle({2, 0}, 0.2f), nullptr);
}

TEST_F(QueriesTest, BoxCastDownFindsTheGroundUnderARestingBody) {
    Physics2D::gravity = {0.0f, -10.0f};
    // The top face lies at y = 0, so a unit box centred at y = 0.5 rests on it.
    OnLayer(StaticBox("ground", {0, -0.5f}, {10, 1}), 8);
    GameObject& player = DynamicBox("player", {0, 0.5f});
    harness.Frames(30);
    Bounds2D b = player.GetComponent<Collider2D>()->bounds();
    // The bounds are used as the cast's size below, so a margin around the collider would shift
    // the measured gap.
    EXPECT_NEAR(b.size().x, 1.0f, 1e-5f);
    // The mask leaves out the player's own layer; otherwise the cast, which starts inside the
    // player, could report the player itself at distance 0.
    RaycastHit2D hit = Physics2D::BoxCast(b.center, b.size(), 0.0f, {0, -1}, 0.1f, 1u << 8);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name, "ground");
    EXPECT_LE(hit.distance, 0.1f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);

    // Lifted clear of the ground, the same cast misses; a longer one measures the gap.
    player.transform().SetPosition({0, 1.0f});
    harness.Frames(0);
    // Queries use the physics pose, so the moved Transform has to reach the body before the bounds
    // are read and the cast is made.
    Physics2D::SyncTransforms();
    b = player.GetComponent<Collider2D>()->bounds();
    EXPECT_FALSE(Physics2D::BoxCast(b.center, b.size(), 0.0f, {0, -1}, 0.1f, 1u << 8));
    hit = Physics2D::BoxCast(b.center, b.size(), 0.0f, {0, -1}, 5.0f, 1u << 8);
    ASSERT_TRUE(hit);
    // The box's bottom is now at y = 0.5, half a unit above the ground. The point lies on the
    // ground, while the centroid is the box's centre at the moment of contact, 1.0 - 0.5 = 0.5.
    EXPECT_NEAR(hit.distance, 0.5f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.centroid.y, 0.5f, 1e-3f);
}

TEST_F(QueriesTest, CastsStartingInsideFollowTheSetting) {
    StaticBox("floor", {0, 0}, {4, 1});
    StaticBox("deeper", {0, -3}, {4, 1});
    // The cast box covers y from -0.1 to 0.9 and so already overlaps the floor, whose top is at
    // 0.5.
    RaycastHit2D hit = Physics2D::BoxCast({0, 0.4f}, {1, 1}, 0.0f, {0, -1}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name, "floor");
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.normal, (Vector2{0, 1}));
    Physics2D::queriesStartInColliders = false;
    hit = Physics2D::BoxCast({0, 0.4f}, {1, 1}, 0.0f, {0, -1}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name, "deeper");
    EXPECT_NEAR(hit.distance, 2.4f, 1e-3f);  // from the box's bottom at -0.1 to the top at -2.5
}

TEST_F(QueriesTest, CircleCastAndRotatedBoxCast) {
    StaticBox("wall", {5, 0}, {1, 4});
    RaycastHit2D hit = Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, 10.0f);
    ASSERT_TRUE(hit);
    // Distance is how far the centre travels: the face at 4.5 less the radius of 0.5. The point
    // stays on the face.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    // A unit box turned 45 degrees reaches sqrt(0.5) ahead of its centre.
    hit = Physics2D::BoxCast({0, 0}, {1, 1}, 45.0f, {1, 0}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 4.5f - std::sqrt(0.5f), 1e-3f);
    // After 3 units the circle's front edge is at 3.5, still short of 4.5.
    EXPECT_EQ(Physics2D::CircleCastAll({0, 0}, 0.5f, {1, 0}, 3.0f).size(), 0u);
}

TEST_F(QueriesTest, OverlapsHonourShapesAndMasks) {
    OnLayer(StaticBox("monster", {2, 0}, {1, 1}), 9);
    GameObject& ball = GameObject::Create("ball");
    ball.transform().SetPosition({-2.5f, 0});
    ball.AddComponent<CircleCollider2D>()->SetRadius(0.5f);

    // The monster begins 1.5 from the origin and the ball 2.0, so radii of 1.0, 1.5 and 2.1 find
    // none, one and both.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1.0f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1.5f)->gameObject().name, "monster");  // touching counts
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 2.1f).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 2.1f, 1u << 9).size(), 1u);
    // The corner of the circle's bounding box is not inside the circle.
    EXPECT_EQ(Physics2D::OverlapBox({-2.0f, 0.5f}, {0.1f, 0.1f}, 0.0f), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({-2.1f, 0}, {0.2f, 0.2f}, 0.0f)->gameObject().name, "ball");
    EXPECT_EQ(Physics2D::OverlapPoint({2.4f, 0.4f})->gameObject().name, "monster");
    EXPECT_EQ(Physics2D::OverlapPoint({2.6f, 0.4f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 0}, {100, 100}, 0.0f).size(), 2u);
}

TEST_F(QueriesTest, QueriesSeeThePhysicsPoseUntilSynced) {
    GameObject& box = StaticBox("box", {0, 0}, {1, 1});
    box.transform().SetPosition({10, 0});
    // Must come before automatic syncing is switched on, as the next query would then move the
    // body to x = 10.
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
    Physics2D::autoSyncTransforms = true;
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({10, 0}), nullptr);
}

TEST_F(QueriesTest, DisabledAndUnsimulatedCollidersAreNotSeen) {
    GameObject& a = StaticBox("a", {2, 0}, {1, 1});
    GameObject& b = DynamicBox("b", {4, 0});
    a.GetComponent<Collider2D>()->SetEnabled(false);
    Body(b).SetSimulated(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    Body(b).SetSimulated(true);
    // The nearer box is still disabled, so the ray passes it and reaches the body that was
    // switched on again.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).gameObject(), &b);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).rigidbody(), &Body(b));
}

TEST_F(QueriesTest, ZeroDirectionAndEmptyWorldGiveNoHit) {
    // Asked before the box exists, so this is the empty world; the rays below fail through their
    // arguments alone.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    StaticBox("box", {2, 0}, {1, 1});
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, -5.0f));
    // Comparisons with NaN are false, so a plain test for a negative length would let this one
    // through.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, std::nanf("")));
}

TEST_F(QueriesTest, HitReadsFalseOnceTheColliderIsDestroyed) {
    GameObject& box = StaticBox("box", {2, 0}, {1, 1});
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    DestroyImmediate(&box);
    // The stored hit is not refreshed by a query; it must notice by itself that its collider is
    // gone.
    EXPECT_FALSE(hit);
    EXPECT_EQ(hit.transform(), nullptr);
}

TEST_F(QueriesTest, OverlapColliderFindsOthersButNotItsOwnBody) {
    // The beam covers x from -2 to 2. It overlaps the muzzle, the target and the zone, but not the
    // far box, which starts at 4.75.
    GameObject& laser = DynamicBox("laser", {0, 0}, {4, 0.2f}, true);
    Box("muzzle", {1.9f, 0}, {0.5f, 0.5f}, nullptr, false, &laser.transform());  // same body
    StaticBox("target", {1, 0}, {0.5f, 0.5f});
    StaticBox("zone", {-1, 0}, {0.5f, 0.5f}, true);
    StaticBox("far", {5, 0}, {0.5f, 0.5f});
    std::vector<Collider2D*> found;
    Collider2D& beam = *laser.GetComponent<Collider2D>();
    // The default filter leaves out the trigger zone. NoFilter below adds it, yet still not the
    // muzzle, which belongs to the same body.
    EXPECT_EQ(beam.OverlapCollider(ContactFilter2D{}, found), 1);
    EXPECT_EQ(found[0]->gameObject().name, "target");
    EXPECT_EQ(beam.OverlapCollider(ContactFilter2D::NoFilter(), found), 2);
    GameObject::Find("target")->layer = 9;
    // The target has just left layer 0, and the zone that remains there is a trigger, which a
    // layer filter leaves out as well.
    EXPECT_EQ(beam.OverlapCollider(ContactFilter2D::Layers(1u << 0), found), 0);
}

TEST_F(QueriesTest, BodyContactsReportTheNormalAsSeenFromTheBody) {
    // A carrier under a resting box sees a normal pointing straight down (the box is on top).
    Physics2D::gravity = {0.0f, -10.0f};
    GameObject& carrier = KinematicBox("carrier", {0, -0.5f}, {4, 1});
    GameObject& box = DynamicBox("box", {0, 0.5f});
    // Touches the carrier's right face at x = 2, so the carrier also has a contact whose normal is
    // not vertical. Without gravity of its own it does not fall away.
    GameObject& side = DynamicBox("side", {2.5f, -0.5f});
    Body(side).SetGravityScale(0.0f);
    harness.Frames(10);
    std::vector<ContactPoint2D> contacts;
    ASSERT_GT(Body(carrier).GetContacts(ContactFilter2D{}, contacts), 0);
    int onTop = 0;
    for (const ContactPoint2D& c : contacts) {
        // In a body's contact list, collider and rigidbody name the other party, and
        // otherRigidbody is the body that was asked.
        if (c.collider.Get() == box.GetComponent<Collider2D>()) {
            ++onTop;
            EXPECT_GT(Vector2::Dot(c.normal, {0, -1}), 0.98f);
            EXPECT_EQ(c.rigidbody.Get(), &Body(box));
            EXPECT_EQ(c.otherRigidbody.Get(), &Body(carrier));
        }
    }
    // Without this the test would pass if the loop never met the box and checked nothing.
    EXPECT_GT(onTop, 0);
    EXPECT_TRUE(Body(carrier).IsTouching(*box.GetComponent<Collider2D>()));
    EXPECT_TRUE(box.GetComponent<Collider2D>()->IsTouchingLayers(1u << 0));
}

}  // namespace
