// A level's monster load: walking shooters patrolling a floor between walls (each casts its two
// turn rays every step and carries its follow and shoot ranges, trigger children on the layer
// that meets only the player, who stays away) and shooter bullets in flight, at 30 shooters + 20 bullets
// and at 100 + 60, one engine frame per iteration. Side by side, a bare Box2D world of the same
// bodies and sensors, moved, ray-cast and walked the same way, gives the engine's cost over
// Box2D (target: at most 1.5 times).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "bench/support/SideBySideTimes.h"
#include "bench/support/ThreadClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "game/enemies/ObjectMonsterMoveFlatShooter.h"
#include "game/enemies/ObjectMonsterShootBullet.h"
#include "game/frame/Trigger2DHelper.h"

namespace {

using namespace engine;

// Both levels advance by this much per frame, which keeps their work comparable.
constexpr float STEP = 0.02f;
// The shipped layer numbers and the pairs the shipped matrix keeps apart.
constexpr int WALL_LAYER = 8;
constexpr int MONSTER_LAYER = 11;
constexpr int BULLET_LAYER = 13;
constexpr int RANGE_LAYER = 18;  // "monster-sense": meets only the player's layers
// The floor runs from x = -60 to 60. The end walls are 1 wide and centred on those points, so
// their inner faces are at -59.5 and 59.5.
constexpr float FLOOR_HALF = 60.0f;
constexpr float BULLET_SPEED = 4.0f;
constexpr float WALK_SPEED = 1.5f;
// The shooter's box and its two ranges (size and centre above the body), as in its template.
constexpr Vector2 BODY{1.0f, 1.2f};
constexpr Vector2 FOLLOW{14.0f, 3.0f};
constexpr Vector2 SHOOT{8.0f, 3.0f};
constexpr float RANGE_Y = 0.4f;
constexpr float BULLET_RADIUS = 0.15f;

// Spreads n bodies evenly from x = -58 in steps of 116 / n. With 30 the spacing is about 3.87 and
// the last stands at 54.13; with 100 it is 1.16, still wider than a shooter's 1.0 box, so none
// overlap at the start.
float MonsterX(int i, int n) { return -FLOOR_HALF + 2.0f + (2.0f * FLOOR_HALF - 4.0f) * static_cast<float>(i) / n; }
// Five rows from y = 1.5 to 3.5: above the shooters, whose tops are at 1.2, and below the top of
// the walls at 4, so bullets cross the level and end on a wall.
float BulletY(int i) { return 1.5f + static_cast<float>(i % 5) * 0.5f; }

// Filter states the same exclusions for the bare world. Change both together, or the two sides no
// longer do the same work.
void KeepLayersApart() {
    Physics2D::IgnoreLayerCollision(MONSTER_LAYER, MONSTER_LAYER);
    Physics2D::IgnoreLayerCollision(MONSTER_LAYER, BULLET_LAYER);
    Physics2D::IgnoreLayerCollision(BULLET_LAYER, BULLET_LAYER);
    for (int layer : {WALL_LAYER, MONSTER_LAYER, BULLET_LAYER, RANGE_LAYER})
        Physics2D::IgnoreLayerCollision(RANGE_LAYER, layer);
}

// The level built from engine objects and the game's own shooter and bullet components. Its layout
// comes from the same constants and position functions as BareLevel.
class EngineLevel {
public:
    EngineLevel(int monsters, int bullets) : m_bullets(bullets) {
        Physics2D::Install();
        KeepLayersApart();
        Block({0, -0.5f}, {2 * FLOOR_HALF, 1});
        Block({-FLOOR_HALF, 2}, {1, 4});
        Block({FLOOR_HALF, 2}, {1, 4});
        for (int i = 0; i < monsters; ++i) Shooter(MonsterX(i, monsters));
        for (int i = 0; i < bullets; ++i) m_live.emplace_back(Bullet(i));
        // Ten frames let the shooters settle and first contacts form before timing; BareLevel runs
        // the same number.
        for (int i = 0; i < 10; ++i) Frame();
    }
    // Firing again happens inside the frame, so its cost is part of the engine's time. Bullet i
    // restarts from its own first position, whereas BareLevel sends a bullet back to the right
    // end.
    void Frame() {
        m_harness.Frames(1);
        // Bullets that ended on a wall are fired again, so the load stays.
        for (int i = 0; i < m_bullets; ++i)
            if (!m_live[static_cast<size_t>(i)]) m_live[static_cast<size_t>(i)] = Bullet(i);
    }

private:
    // Takes the centre and the full size: the floor at y = -0.5 with height 1 has its top at y =
    // 0. BareLevel's Block takes half sizes instead.
    static void Block(Vector2 at, Vector2 size) {
        GameObject& go = GameObject::Create("ground");
        go.tag = "ground";
        go.layer = WALL_LAYER;
        go.transform().SetPosition(at);
        go.AddComponent<BoxCollider2D>()->SetSize(size);
    }
    // Adds a trigger child that forwards to the shooter by method name. The stay flag picks which
    // list gets the first handler: the follow range reports on every stay, the shoot range only on
    // enter. The exit handler is registered in both cases.
    static GameObject& Range(GameObject& shooter, const char* name, Vector2 size, const char* stayOrEnter,
                             const char* exit, bool stay) {
        GameObject& go = GameObject::Create(name, &shooter.transform());
        go.layer = RANGE_LAYER;
        go.transform().SetLocalPosition({0, RANGE_Y, 0});
        auto* box = go.AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        auto* helper = go.AddComponent<game::Trigger2DHelper>();
        game::Trigger2DHelper::TriggerHandler handler;
        handler.gameObject = shooter;
        handler.method = stayOrEnter;
        (stay ? helper->m_onTriggerStay2D : helper->m_onTriggerEnter2D).push_back(handler);
        handler.method = exit;
        helper->m_onTriggerExit2D.push_back(handler);
        return go;
    }
    static void Shooter(float x) {
        GameObject& go = GameObject::Create("shooter");
        // Kept inactive until the body, collider, speeds and ranges are assigned, so the shooter
        // does not start with half of its fields set.
        go.SetActive(false);
        go.tag = "monster";
        go.layer = MONSTER_LAYER;
        // Half of the 1.2 body height, so the box starts standing exactly on the floor.
        go.transform().SetPosition({x, 0.6f});
        auto* body = go.AddComponent<Rigidbody2D>();
        body->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
        auto* box = go.AddComponent<BoxCollider2D>();
        box->SetSize(BODY);
        auto* shooter = go.AddComponent<game::ObjectMonsterMoveFlatShooter>();
        shooter->m_rigidbody = body;
        shooter->m_collider = box;
        shooter->m_speedWalk = WALK_SPEED;
        // A layer mask, not a layer number: layer 8 gives 256.
        shooter->m_wallLayer = 1 << WALL_LAYER;
        shooter->m_rangeFollow =
            Range(go, "range-follow", FOLLOW, "OnFollowTriggerStay2D", "OnFollowTriggerExit2D", true);
        shooter->m_rangeShoot = Range(go, "range-shoot", SHOOT, "OnShootTriggerEnter2D", "OnShootTriggerExit2D", false);
        go.SetActive(true);
    }
    Ref<GameObject> Bullet(int i) {
        GameObject& go = GameObject::Create("bullet");
        go.tag = "monster-bullet";
        go.layer = BULLET_LAYER;
        go.transform().SetPosition({MonsterX(i, m_bullets), BulletY(i)});
        go.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* circle = go.AddComponent<CircleCollider2D>();
        circle->SetRadius(BULLET_RADIUS);
        circle->SetIsTrigger(true);
        go.AddComponent<game::ObjectMonsterShootBullet>()->Init(20, {-1.0f, 0.0f}, BULLET_SPEED);
        return Ref<GameObject>(go);
    }

    // Declared first so that the harness exists before the constructor body installs physics and
    // creates objects, and is destroyed after the bullet references.
    Harness m_harness{Harness::Options{.frameSeconds = STEP}};
    int m_bullets;
    std::vector<Ref<GameObject>> m_live;
};

// Records whether a ray met something solid that is not a dynamic body; despite the name, hit
// becomes true on a hit. It is not reset, so each ray needs a fresh instance.
class NoHit final : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
        // Returning -1 makes Box2D skip this fixture and carry on, so sensors and other shooters
        // do not block the ray. Returning the fraction below shortens the ray to this point.
        if (fixture->IsSensor() || fixture->GetBody()->GetType() == b2_dynamicBody) return -1.0f;
        hit = true;
        return fraction;
    }
    bool hit = false;
};

// Layer 8 becomes bit 5 and layer 18 becomes bit 15, the highest in Box2D's 16-bit category. A
// layer below 3 or above 18 does not fit.
uint16_t Bit(int layer) { return static_cast<uint16_t>(1u << (layer - 3)); }  // layers 8..18 fit 16 bits

// Box2D lets two fixtures meet only if each one's mask accepts the other's category, so an
// exclusion on one side is enough. The zero mask of the ranges therefore keeps them out of all
// contacts, even though the shooters' mask still includes their layer.
b2Filter Filter(int layer) {
    b2Filter f;
    f.categoryBits = Bit(layer);
    f.maskBits = 0xFFFF;
    if (layer == MONSTER_LAYER) f.maskBits &= static_cast<uint16_t>(~(Bit(MONSTER_LAYER) | Bit(BULLET_LAYER)));
    if (layer == BULLET_LAYER)
        f.maskBits &= static_cast<uint16_t>(~(Bit(MONSTER_LAYER) | Bit(BULLET_LAYER) | Bit(RANGE_LAYER)));
    if (layer == WALL_LAYER) f.maskBits &= static_cast<uint16_t>(~Bit(RANGE_LAYER));
    if (layer == RANGE_LAYER) f.maskBits = 0;  // no player in this level
    return f;
}

// The same level in bare Box2D: the shooters' velocity and rays, their range sensors' touching
// contacts walked each step (where the engine forwards its stays), the bullets moved by position
// and sent back when they reach a wall.
class BareLevel {
public:
    BareLevel(int monsters, int bullets) : m_world(b2Vec2(0.0f, -9.81f)) {
        Block({0, -0.5f}, {FLOOR_HALF, 0.5f});
        Block({-FLOOR_HALF, 2}, {0.5f, 2});
        Block({FLOOR_HALF, 2}, {0.5f, 2});
        for (int i = 0; i < monsters; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.fixedRotation = true;
            def.position.Set(MonsterX(i, monsters), 0.6f);
            b2Body* body = m_world.CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(BODY.x / 2, BODY.y / 2);
            b2FixtureDef solid;
            solid.shape = &box;
            solid.density = 1.0f;
            solid.filter = Filter(MONSTER_LAYER);
            body->CreateFixture(&solid);
            // Both ranges sit on the shooter's own body, offset upwards by RANGE_Y. Their density
            // stays at the default of 0, so they add no mass.
            for (Vector2 range : {FOLLOW, SHOOT}) {
                b2PolygonShape zone;
                zone.SetAsBox(range.x / 2, range.y / 2, b2Vec2(0, RANGE_Y), 0.0f);
                b2FixtureDef sensor;
                sensor.shape = &zone;
                sensor.isSensor = true;
                sensor.filter = Filter(RANGE_LAYER);
                body->CreateFixture(&sensor);
            }
            m_walkers.push_back({body, 1});
        }
        // One shape serves all the bullets, because Box2D clones the shape when it creates a
        // fixture.
        b2CircleShape small;
        small.m_radius = BULLET_RADIUS;
        for (int i = 0; i < bullets; ++i) {
            b2BodyDef def;
            def.type = b2_kinematicBody;
            def.position.Set(MonsterX(i, bullets), BulletY(i));
            b2Body* body = m_world.CreateBody(&def);
            b2FixtureDef fixture;
            fixture.shape = &small;
            fixture.isSensor = true;
            fixture.filter = Filter(BULLET_LAYER);
            body->CreateFixture(&fixture);
            m_bulletBodies.push_back(body);
        }
        for (int i = 0; i < 10; ++i) Frame();
    }
    // Turning and velocity are settled before the step, as the step uses them; contacts are walked
    // after it, and bullets are placed last, so their new positions count from the next step.
    void Frame() {
        for (Walker& w : m_walkers) {
            const b2Vec2 c = w.body->GetPosition();
            const float dir = static_cast<float>(w.direction);
            const float hx = BODY.x / 2, hy = BODY.y / 2;
            NoHit wall;
            // The ray runs from the centre to 0.1 past the front side, 0.6 in all, at 0.3 below
            // the centre. A shooter heading right turns once its centre passes about x = 58.9.
            m_world.RayCast(&wall, b2Vec2(c.x, c.y - 0.3f), b2Vec2(c.x + dir * (hx + 0.1f), c.y - 0.3f));
            bool turn = wall.hit;
            if (!turn) {
                NoHit ground;
                // Straight down at the front edge to 0.1 below the feet. Finding no ground there
                // means a ledge. This ray is skipped when the wall ray has already decided the
                // turn.
                m_world.RayCast(&ground, b2Vec2(c.x + dir * hx, c.y), b2Vec2(c.x + dir * hx, c.y - hy - 0.1f));
                turn = !ground.hit;
            }
            if (turn) w.direction = -w.direction;
            // Only the horizontal speed is replaced; keeping the vertical one leaves gravity and
            // floor contact at work.
            w.body->SetLinearVelocity(
                b2Vec2(WALK_SPEED * static_cast<float>(w.direction), w.body->GetLinearVelocity().y));
        }
        m_world.Step(STEP, 8, 3);
        // With the filters above no sensor pair passes, so m_stays is expected to remain 0. The
        // walk over the contacts is the work being measured, and a nonzero count would show that
        // the filters had changed.
        for (const Walker& w : m_walkers) {
            for (b2ContactEdge* e = w.body->GetContactList(); e; e = e->next) {
                const b2Fixture* a = e->contact->GetFixtureA();
                const b2Fixture* b = e->contact->GetFixtureB();
                if (e->contact->IsTouching() && (a->IsSensor() || b->IsSensor())) ++m_stays;
            }
        }
        for (b2Body* body : m_bulletBodies) {
            b2Vec2 p = body->GetPosition();
            // A bullet moves 0.08 per frame. Once it is past the left wall's inner face at -59.5
            // it goes back to x = 59 in the same row, so no body is created or destroyed here.
            p.x -= BULLET_SPEED * STEP;
            if (p.x < -FLOOR_HALF + 0.5f) p.x = FLOOR_HALF - 1.0f;
            body->SetTransform(p, 0.0f);
        }
    }
    long stays() const { return m_stays; }

private:
    // The body belongs to m_world. The direction is 1 for right or -1 for left and multiplies both
    // the ray offsets and the speed.
    struct Walker {
        b2Body* body;
        int direction;
    };
    void Block(b2Vec2 at, b2Vec2 half) {
        b2BodyDef def;
        def.position = at;
        b2PolygonShape shape;
        shape.SetAsBox(half.x, half.y);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.filter = Filter(WALL_LAYER);
        m_world.CreateBody(&def)->CreateFixture(&fixture);
    }
    b2World m_world;
    std::vector<Walker> m_walkers;
    std::vector<b2Body*> m_bulletBodies;
    long m_stays = 0;
};

void BM_EnemyFrame(benchmark::State& state) {
    EngineLevel level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) level.Frame();
}
// Targets: 30 + 20 at most 0.25 ms a frame, 100 + 60 at most 1 ms.
BENCHMARK(BM_EnemyFrame)->Args({30, 20})->Args({100, 60})->Unit(benchmark::kMicrosecond);

// Both levels stepped in turn in one loop, so they see the same machine state; "ratio" is the
// median of the engine's frame time over bare Box2D's (the target is at most 1.5).
void BM_EnemySideBySide(benchmark::State& state) {
    const int monsters = static_cast<int>(state.range(0));
    const int bullets = static_cast<int>(state.range(1));
    BareLevel bare(monsters, bullets);
    EngineLevel engineLevel(monsters, bullets);
    bench_support::SideBySideTimes times;
    for (auto _ : state) {
        const double t0 = bench_support::ThreadClock::Seconds();
        bare.Frame();
        const double t1 = bench_support::ThreadClock::Seconds();
        engineLevel.Frame();
        const double t2 = bench_support::ThreadClock::Seconds();
        // Bare time goes first and engine time second. The reading t1 closes one span and opens
        // the other, so nothing between them goes uncounted.
        times.Add(t1 - t0, t2 - t1);
        // The time reported per iteration is the sum of both frames; the comparison itself comes
        // from the counters.
        state.SetIterationTime(t2 - t0);
    }
    const double n = static_cast<double>(state.iterations());
    // The 10 stands for the warm-up frames in BareLevel's constructor, which also add to the
    // count: 100 iterations are divided by 110.
    state.counters["sensor_contacts"] = static_cast<double>(bare.stays()) / (n + 10.0);
    times.Report(state);
}
BENCHMARK(BM_EnemySideBySide)
    ->Args({30, 20})
    ->Args({100, 60})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

}  // namespace
