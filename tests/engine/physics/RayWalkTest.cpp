// Rays find the colliders they start in during the same walk of the broad phase as their hits;
// checked against every shape of a cluttered world tested one by one.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <span>

#include "PhysicsTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/StaticShapeTree2D.h"

// Every field of two hits, to the bit (below).
void ExpectSameHit(const engine::RaycastHit2D& among, const engine::RaycastHit2D& walk);

namespace {

using namespace engine;
using physics_test::PhysicsTest;

struct Expected {
    std::set<const Collider2D*> inside;
    std::vector<std::pair<float, const Collider2D*>> hits;  // nearest per collider, nearest first
};

// Every fixture of the world, one at a time: no tree, no clipping.
Expected BruteForce(Vector2 origin, Vector2 direction, float length) {
    Expected e;
    b2World& world = PhysicsWorld2D::Active()->world();
    b2Vec2 p1(origin.x, origin.y), p2 = p1 + length * b2Vec2(direction.x, direction.y);
    std::map<const Collider2D*, float> nearest;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            const Collider2D* c = PhysicsWorld2D::ColliderOf(f);
            if (!c) continue;
            if (f->TestPoint(p1)) e.inside.insert(c);
            for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                b2RayCastOutput out;
                if (!f->RayCast(&out, {p1, p2, 1.0f}, child)) continue;
                float d = out.fraction * length;
                auto [it, made] = nearest.try_emplace(c, d);
                if (!made) it->second = std::min(it->second, d);
            }
        }
    }
    for (auto [c, d] : nearest) {
        if (!e.inside.count(c)) e.hits.push_back({d, c});
    }
    std::sort(e.hits.begin(), e.hits.end());
    return e;
}

class RayWalkTest : public PhysicsTest {};

// Boxes, circles and U shapes (one collider of several shapes) strewn over 20 x 20 units.
void Clutter(std::mt19937& random) {
    auto uniform = [&random](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    for (int i = 0; i < 40; ++i)
        PhysicsTest::StaticBoxFor("box", {uniform(-10, 10), uniform(-10, 10)}, {uniform(0.5f, 4), uniform(0.5f, 4)});
    for (int i = 0; i < 10; ++i) {
        GameObject& go = GameObject::Create("circle");
        go.transform().SetPosition({uniform(-10, 10), uniform(-10, 10), 0});
        go.AddComponent<CircleCollider2D>()->SetRadius(uniform(0.3f, 2));
    }
    for (int i = 0; i < 4; ++i) {
        GameObject& u = GameObject::Create("u");
        u.transform().SetPosition({uniform(-10, 8), uniform(-10, 8), 0});
        u.AddComponent<PolygonCollider2D>()->SetPoints(
            {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    }
}

TEST_F(RayWalkTest, RaysMatchEveryShapeTestedOneByOne) {
    std::mt19937 random(7);
    auto uniform = [&random](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    Clutter(random);
    harness.Frames(1);

    int startedInside = 0, hitSomething = 0;
    for (bool startIn : {true, false}) {
        Physics2D::queriesStartInColliders = startIn;
        for (int r = 0; r < 400; ++r) {
            Vector2 origin{uniform(-12, 12), uniform(-12, 12)};
            float angle = uniform(0, 6.2831853f);
            Vector2 direction{std::cos(angle), std::sin(angle)};
            float length = uniform(0.5f, 25);
            Expected e = BruteForce(origin, direction, length);
            SCOPED_TRACE(testing::Message() << "ray " << r << (startIn ? " starting in" : " skipping starts"));
            startedInside += !e.inside.empty();

            RaycastHit2D first = Physics2D::Raycast(origin, direction, length);
            auto all = Physics2D::RaycastAll(origin, direction, length);
            if (startIn && !e.inside.empty()) {
                ASSERT_TRUE(first);
                EXPECT_EQ(first.distance, 0.0f);
                EXPECT_TRUE(e.inside.count(first.collider.Get()));
                ASSERT_EQ(all.size(), e.inside.size() + e.hits.size());
                for (size_t i = 0; i < e.inside.size(); ++i) EXPECT_TRUE(e.inside.count(all[i].collider.Get()));
                all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(e.inside.size()));
            } else if (e.hits.empty()) {
                EXPECT_FALSE(first);
            } else {
                ++hitSomething;
                ASSERT_TRUE(first);
                EXPECT_NEAR(first.distance, e.hits[0].first, 1e-4f);
                bool tie = e.hits.size() > 1 && e.hits[1].first - e.hits[0].first < 1e-4f;
                if (!tie) {
                    EXPECT_EQ(first.collider.Get(), e.hits[0].second);
                }
            }
            if (!(startIn && !e.inside.empty())) {
                ASSERT_EQ(all.size(), e.hits.size());
            }
            for (size_t i = 0; i < all.size(); ++i) EXPECT_NEAR(all[i].distance, e.hits[i].first, 1e-4f);
        }
    }
    // The world is cluttered enough for both kinds of ray to be common.
    EXPECT_GT(startedInside, 100);
    EXPECT_GT(hitSomething, 100);
}

// Short probes tested together decide each ray as a Raycast along it does, under every
// query setting and layer mask: rays starting inside shapes, crossing them, missing them,
// without length and without direction.
TEST_F(RayWalkTest, RayTestsDecideEachRayAsRaycastDoes) {
    constexpr int OTHER_LAYER = 8;
    std::mt19937 random(11);
    auto uniform = [&random](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    Clutter(random);
    for (int i = 0; i < 12; ++i)
        StaticBox("trigger", {uniform(-10, 10), uniform(-10, 10)}, {uniform(0.5f, 3), uniform(0.5f, 3)}, true);
    for (int i = 0; i < 12; ++i)
        StaticBox("other", {uniform(-10, 10), uniform(-10, 10)}, {uniform(0.5f, 3), uniform(0.5f, 3)}).layer =
            OTHER_LAYER;
    harness.Frames(1);

    const uint32_t masks[] = {Physics2D::DEFAULT_RAYCAST_LAYERS, 1u << OTHER_LAYER, ~(1u << OTHER_LAYER), 0u};
    int hits = 0, misses = 0;
    for (bool startIn : {true, false}) {
        for (bool triggers : {true, false}) {
            Physics2D::queriesStartInColliders = startIn;
            Physics2D::queriesHitTriggers = triggers;
            for (uint32_t mask : masks) {
                for (int batch = 0; batch < 60; ++batch) {
                    constexpr size_t MOST = 5;
                    Ray2D rays[MOST];
                    const size_t n = 1 + static_cast<size_t>(batch) % MOST;
                    const Vector2 near{uniform(-11, 11), uniform(-11, 11)};
                    for (size_t i = 0; i < n; ++i) {
                        const float angle = uniform(0, 6.2831853f);
                        rays[i].origin = near + Vector2{uniform(-1, 1), uniform(-1, 1)};
                        rays[i].direction = Vector2{std::cos(angle), std::sin(angle)} * uniform(0.5f, 3);
                        rays[i].distance = uniform(0.1f, 4);
                    }
                    if (batch % 7 == 0) rays[0].distance = 0.0f;
                    if (batch % 11 == 0) rays[n - 1].direction = {};
                    bool tested[MOST] = {};
                    Physics2D::RaycastTest(std::span<const Ray2D>(rays, n), std::span<bool>(tested, n), mask);
                    for (size_t i = 0; i < n; ++i) {
                        const bool expected = static_cast<bool>(
                            Physics2D::Raycast(rays[i].origin, rays[i].direction, rays[i].distance, mask));
                        EXPECT_EQ(tested[i], expected)
                            << "batch " << batch << " ray " << i << " mask " << mask << (startIn ? " starting in" : "")
                            << (triggers ? " with triggers" : "");
                        ++(expected ? hits : misses);
                    }
                }
            }
        }
    }
    // Both answers are common, so a test answering always one way fails.
    EXPECT_GT(hits, 300);
    EXPECT_GT(misses, 300);
}

// The static shapes' own tree holds exactly the shapes of the switched-on static bodies, each
// in a box holding where the shape is now. Empty when it does.
std::string StaticTreeFaults() {
    PhysicsWorld2D& world = *PhysicsWorld2D::Active();
    std::map<std::pair<const b2Fixture*, int32>, b2AABB> held;
    b2AABB everywhere;
    everywhere.lowerBound = {-1e6f, -1e6f};
    everywhere.upperBound = {1e6f, 1e6f};
    world.staticShapes().Query(world.world(), everywhere,
                               [&held](const StaticShapeTree2D::Entry& e, const b2AABB& box) {
                                   held[{e.fixture, e.child}] = box;
                                   return true;
                               });
    std::string faults;
    size_t expected = 0;
    for (b2Body* body = world.world().GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_staticBody || !body->IsEnabled()) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                ++expected;
                const std::string name = PhysicsWorld2D::ColliderOf(f)->gameObject().name;
                auto it = held.find({f, child});
                if (it == held.end())
                    faults += "missing " + name + "; ";
                else if (!it->second.Contains(f->GetAABB(child)))
                    faults += "stale box of " + name + "; ";
            }
        }
    }
    if (held.size() != expected) faults += "holds " + std::to_string(held.size() - expected) + " shapes too many";
    return faults;
}

// Ray tests keep answering as Raycast does in a crowd that keeps changing: moving boxes piled in
// the middle of the clutter, a few on a probed layer and many on another, while static shapes
// move, switch off, grow, change body type or layer, go and come, with and without a step
// between the change and the rays.
TEST_F(RayWalkTest, RayTestsAnswerAsRaycastInAChangingCrowd) {
    constexpr int FEW_LAYER = 8, CROWD_LAYER = 9;
    std::mt19937 random(23);
    auto uniform = [&random](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    Clutter(random);
    std::vector<GameObject*> walls, movers, crowd;
    for (int i = 0; i < 16; ++i) {
        walls.push_back(&StaticBox("wall", {uniform(-10, 10), uniform(-10, 10)}, {uniform(0.5f, 3), uniform(0.5f, 3)}));
        walls.back()->layer = FEW_LAYER;
    }
    auto moving = [&](const char* name, int layer, float spread) {
        GameObject& go = DynamicBox(name, {uniform(-spread, spread), uniform(-spread, spread)}, {1, 1.5f});
        go.layer = layer;
        Body(go).SetGravityScale(0);
        return &go;
    };
    for (int i = 0; i < 6; ++i) movers.push_back(moving("mover", FEW_LAYER, 8));
    for (int i = 0; i < 60; ++i) crowd.push_back(moving("crowd", CROWD_LAYER, 3));
    harness.Frames(1);
    Physics2D::autoSyncTransforms = true;  // the rays see Transforms moved since the last step

    const uint32_t masks[] = {1u << FEW_LAYER, 1u << CROWD_LAYER, (1u << FEW_LAYER) | 1u,
                              Physics2D::DEFAULT_RAYCAST_LAYERS};
    int hits = 0, misses = 0;
    // After a step the world's layer index holds what a scan of every collider finds, and long
    // rays asked of it answer as the walk (before a step it may miss an object moved onto a layer).
    auto checkLayers = [&](const std::string& when) {
        std::vector<Collider2D*> filed;
        for (int layer = 0; layer < 32; ++layer) {
            Physics2D::CollidersOnLayers(1u << layer, filed);
            std::multiset<Collider2D*> scanned, indexed(filed.begin(), filed.end());
            for (Collider2D* c : PhysicsWorld2D::Active()->colliders())
                if (c->gameObject().layer == layer) scanned.insert(c);
            EXPECT_EQ(indexed, scanned) << when << ": layer " << layer;
        }
        for (uint32_t mask : masks) {
            for (int r = 0; r < 40; ++r) {
                const Vector2 origin{uniform(-11, 11), uniform(-11, 11)};
                const float angle = r % 2 ? 1.5707963f * static_cast<float>(r % 4) : uniform(0, 6.2831853f);
                const Vector2 direction{std::cos(angle), std::sin(angle)};
                ExpectSameHit(Physics2D::RaycastOnLayers(origin, direction, Physics2D::INFINITE_DISTANCE, mask),
                              Physics2D::Raycast(origin, direction, Physics2D::INFINITE_DISTANCE, mask));
            }
        }
    };
    auto check = [&](const std::string& when) {
        EXPECT_EQ(StaticTreeFaults(), "") << when;
        for (bool startIn : {true, false}) {
            Physics2D::queriesStartInColliders = startIn;
            for (uint32_t mask : masks) {
                for (int batch = 0; batch < 40; ++batch) {
                    Ray2D rays[2];
                    const Vector2 near{uniform(-11, 11), uniform(-11, 11)};
                    for (Ray2D& ray : rays) {
                        const float angle = uniform(0, 6.2831853f);
                        ray = {near + Vector2{uniform(-1, 1), uniform(-1, 1)},
                               {std::cos(angle), std::sin(angle)},
                               uniform(0.1f, 3)};
                    }
                    bool tested[2] = {};
                    Physics2D::RaycastTest(rays, tested, mask);
                    for (size_t i = 0; i < 2; ++i) {
                        const bool expected = static_cast<bool>(
                            Physics2D::Raycast(rays[i].origin, rays[i].direction, rays[i].distance, mask));
                        EXPECT_EQ(tested[i], expected) << when << ": batch " << batch << " ray " << i << " mask "
                                                       << mask << (startIn ? " starting in" : "");
                        ++(expected ? hits : misses);
                    }
                }
            }
        }
    };
    auto shift = [&](GameObject& go) {
        go.transform().SetPosition(go.transform().position() + Vector3{uniform(-2, 2), uniform(-2, 2), 0});
    };

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"walls moved", [&] { std::for_each(walls.begin(), walls.begin() + 8, [&](GameObject* w) { shift(*w); }); }},
        {"walls switched off",
         [&] {
             walls[0]->SetActive(false);
             walls[1]->GetComponent<BoxCollider2D>()->SetEnabled(false);
         }},
        {"walls switched on again",
         [&] {
             walls[0]->SetActive(true);
             walls[1]->GetComponent<BoxCollider2D>()->SetEnabled(true);
         }},
        {"walls grown and turned",
         [&] {
             walls[2]->transform().SetLocalScale({2, 1.5f, 1});
             walls[3]->transform().SetRotationZ(30);
         }},
        {"a wall given a moving body", [&] { walls[4]->AddComponent<Rigidbody2D>()->SetGravityScale(0); }},
        {"a mover made static, then placed by its body",
         [&] {
             Body(*movers[0]).SetBodyType(RigidbodyType2D::Static);
             Body(*movers[0]).SetPosition({uniform(-8, 8), uniform(-8, 8)});
         }},
        {"a mover no longer simulated", [&] { Body(*movers[1]).SetSimulated(false); }},
        {"the static mover made moving again", [&] { Body(*movers[0]).SetBodyType(RigidbodyType2D::Kinematic); }},
        {"part of the crowd on the probed layer",
         [&] { std::for_each(crowd.begin(), crowd.begin() + 20, [](GameObject* c) { c->layer = FEW_LAYER; }); }},
        {"the crowd back on its own layer, a wall off the probed one",
         [&] {
             for (GameObject* c : crowd) c->layer = CROWD_LAYER;
             walls[5]->layer = 0;
         }},
        {"walls gone and new ones made",
         [&] {
             Destroy(walls[6]);
             Destroy(walls[7]);
             StaticBox("new wall", {uniform(-10, 10), uniform(-10, 10)}, {2, 2}).layer = FEW_LAYER;
         }},
    };
    check("at the start");
    for (const Change& change : changes) {
        change.apply();
        check(std::string(change.what) + ", before a step");
        harness.Frames(1);
        check(std::string(change.what) + ", after a step");
        checkLayers(std::string(change.what) + ", after a step");
    }
    // Both answers are common, so a test answering always one way fails.
    EXPECT_GT(hits, 1000);
    EXPECT_GT(misses, 1000);
}

// Rays without a slot for their answer are not tested; an empty world hits nothing.
TEST_F(RayWalkTest, RayTestsFillOnlyTheirSlots) {
    StaticBox("box", {0, 0}, {2, 2});
    harness.Frames(1);
    const Ray2D rays[] = {{{0, 0}, {1, 0}, 1}, {{-5, 0}, {1, 0}, 10}, {{-5, 5}, {1, 0}, 10}};
    bool two[2] = {false, false};
    Physics2D::RaycastTest(rays, two);
    EXPECT_TRUE(two[0]);
    EXPECT_TRUE(two[1]);
    bool four[4] = {true, true, true, true};
    Physics2D::RaycastTest(rays, four);
    EXPECT_TRUE(four[0] && four[1]);
    EXPECT_FALSE(four[2]) << "the third ray passes above the box";
    EXPECT_FALSE(four[3]) << "a slot without a ray reads false";
}

}  // namespace

// Every field of two hits, to the bit: a ray asked of a list must be measured as the walk
// measures it, or a camera kept inside its borders by it would move otherwise.
void ExpectSameHit(const RaycastHit2D& among, const RaycastHit2D& walk) {
    ASSERT_EQ(static_cast<bool>(among), static_cast<bool>(walk));
    if (!walk) return;
    EXPECT_EQ(among.collider.Get(), walk.collider.Get());
    EXPECT_EQ(among.distance, walk.distance);
    EXPECT_EQ(among.fraction, walk.fraction);
    EXPECT_EQ(among.point.x, walk.point.x);
    EXPECT_EQ(among.point.y, walk.point.y);
    EXPECT_EQ(among.normal.x, walk.normal.x);
    EXPECT_EQ(among.normal.y, walk.normal.y);
    EXPECT_EQ(among.centroid.x, walk.centroid.x);
    EXPECT_EQ(among.centroid.y, walk.centroid.y);
}

// A ray asked of the colliders of its layers alone answers as Raycast over the whole world:
// long and unbounded rays through clutter on other layers, rays starting in a listed shape or
// on its outline, two listed shapes met at the same distance, triggers, a turned box and a
// body whose simulation is off, under every query setting.
TEST_F(RayWalkTest, ARayAskedOfItsLayersCollidersAnswersAsRaycastDoes) {
    constexpr int BORDER_LAYER = 9;
    std::mt19937 random(5);
    auto uniform = [&random](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    Clutter(random);
    auto border = [](GameObject& go) -> GameObject& {
        go.layer = BORDER_LAYER;
        return go;
    };
    for (int i = 0; i < 8; ++i)
        border(StaticBox("border", {uniform(-14, 14), uniform(-14, 14)}, {uniform(0.5f, 6), uniform(0.5f, 6)}));
    border(StaticBox("border-trigger", {-3, 12}, {6, 1}, true));
    border(StaticBox("turned", {12, -3}, {1, 5})).transform().SetRotationZ(30.0f);
    // Two boxes sharing the face a ray along y = 20.5 meets.
    border(StaticBox("pair-low", {20, 20}, {1, 1}));
    border(StaticBox("pair-high", {20, 21}, {1, 1}));
    GameObject& asleep = border(DynamicBox("unsimulated", {-12, -12}, {3, 3}));
    asleep.GetComponent<Rigidbody2D>()->SetSimulated(false);
    harness.Frames(1);

    std::vector<Collider2D*> listed;
    Physics2D::CollidersOnLayers(1u << BORDER_LAYER, listed);
    ASSERT_EQ(listed.size(), 13u);
    // The list's order decides nothing, not even between shapes met at the same distance.
    const std::vector<Collider2D*> reversed(listed.rbegin(), listed.rend());
    const uint32_t mask = 1u << BORDER_LAYER;
    int hits = 0, starts = 0;
    for (bool startIn : {true, false}) {
        for (bool triggers : {true, false}) {
            Physics2D::queriesStartInColliders = startIn;
            Physics2D::queriesHitTriggers = triggers;
            std::vector<std::pair<Vector2, Vector2>> rays = {{{0, 20.5f}, {1, 0}}, {{19.5f, 20.5f}, {1, 0}}};
            for (int r = 0; r < 300; ++r) {
                const float angle = r % 3 == 0 ? 1.5707963f * static_cast<float>(r % 4) : uniform(0, 6.2831853f);
                rays.push_back({{uniform(-16, 16), uniform(-16, 16)}, {std::cos(angle), std::sin(angle)}});
            }
            for (size_t r = 0; r < rays.size(); ++r) {
                const auto [origin, direction] = rays[r];
                SCOPED_TRACE(testing::Message() << "ray " << r << " start-in " << startIn << " triggers " << triggers);
                for (float length : {Physics2D::INFINITE_DISTANCE, 5000.0f, 30.0f}) {
                    const RaycastHit2D walk = Physics2D::Raycast(origin, direction, length, mask);
                    ExpectSameHit(Physics2D::RaycastAmong(listed, origin, direction, length, mask), walk);
                    ExpectSameHit(Physics2D::RaycastAmong(reversed, origin, direction, length, mask), walk);
                    ExpectSameHit(Physics2D::RaycastOnLayers(origin, direction, length, mask), walk);
                    hits += walk ? 1 : 0;
                    starts += walk && walk.distance == 0.0f ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(hits, 1000);
    EXPECT_GT(starts, 50);
}
