// A level's monster load: ground walkers patrolling a floor between walls (each casts its two
// turn rays every step) and monster bullets in flight, at 30 walkers + 20 bullets and at 100 +
// 60, one engine frame per iteration. Side by side, a bare Box2D world of the same bodies, moved
// and ray-cast the same way, gives the engine's cost over Box2D (target: at most 1.5 times).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "game/enemies/ObjectMonsterFireBullet.h"
#include "game/enemies/ObjectMonsterMoveFlat.h"

namespace {

using namespace engine;

constexpr float STEP = 0.02f;
constexpr int WALL_LAYER = 8;
constexpr float FLOOR_HALF = 60.0f;
constexpr float BULLET_SPEED = 4.0f;

float MonsterX(int i, int n) { return -FLOOR_HALF + 2.0f + (2.0f * FLOOR_HALF - 4.0f) * static_cast<float>(i) / n; }
float BulletY(int i) { return 1.5f + static_cast<float>(i % 5) * 0.5f; }

class EngineLevel {
public:
    EngineLevel(int monsters, int bullets) : m_bullets(bullets) {
        Physics2D::Install();
        Block({0, -0.5f}, {2 * FLOOR_HALF, 1});
        Block({-FLOOR_HALF, 2}, {1, 4});
        Block({FLOOR_HALF, 2}, {1, 4});
        for (int i = 0; i < monsters; ++i) Walker(MonsterX(i, monsters));
        m_point = &GameObject::Create("shoot-point").transform();
        for (int i = 0; i < bullets; ++i) m_live.emplace_back(Bullet(i));
        for (int i = 0; i < 10; ++i) Frame();
    }
    void Frame() {
        m_harness.Frames(1);
        // Bullets that ended (their lifetime is long) are fired again, so the load stays.
        for (int i = 0; i < m_bullets; ++i)
            if (!m_live[static_cast<size_t>(i)]) m_live[static_cast<size_t>(i)] = Bullet(i);
    }

private:
    static void Block(Vector2 at, Vector2 size) {
        GameObject& go = GameObject::Create("ground");
        go.tag = "ground";
        go.layer = WALL_LAYER;
        go.transform().SetPosition(at);
        go.AddComponent<BoxCollider2D>()->SetSize(size);
    }
    static void Walker(float x) {
        GameObject& go = GameObject::Create("walker");
        go.SetActive(false);
        go.layer = 11;
        go.transform().SetPosition({x, 0.5f});
        auto* body = go.AddComponent<Rigidbody2D>();
        body->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
        auto* box = go.AddComponent<BoxCollider2D>();
        box->SetSize({1, 0.9f});
        auto* walker = go.AddComponent<game::ObjectMonsterMoveFlat>();
        walker->m_rigidbody = body;
        walker->m_collider = box;
        walker->m_speed = 2.0f;
        walker->m_wallLayer = 1 << WALL_LAYER;
        go.SetActive(true);
    }
    Ref<GameObject> Bullet(int i) {
        m_point->SetPosition({MonsterX(i, m_bullets), BulletY(i)});
        GameObject& go = GameObject::Create("bullet");
        go.layer = 13;
        go.transform().SetPosition(m_point->position());
        auto* body = go.AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        auto* box = go.AddComponent<BoxCollider2D>();
        box->SetSize({0.3f, 0.3f});
        box->SetIsTrigger(true);
        auto* bullet = go.AddComponent<game::ObjectMonsterFireBullet>();
        bullet->m_shootPoint = m_point;
        bullet->_rigidBody = body;
        bullet->Init(20, BULLET_SPEED, 0, "", false);
        return Ref<GameObject>(go);
    }

    Harness m_harness{Harness::Options{.frameSeconds = STEP}};
    int m_bullets;
    Transform* m_point = nullptr;
    std::vector<Ref<GameObject>> m_live;
};

class NoHit final : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
        if (fixture->IsSensor() || fixture->GetBody()->GetType() == b2_dynamicBody) return -1.0f;
        hit = true;
        return fraction;
    }
    bool hit = false;
};

// The same level in bare Box2D: the walkers' velocity and rays, the bullets moved by position.
class BareLevel {
public:
    BareLevel(int monsters, int bullets) : m_world(b2Vec2(0.0f, -9.81f)) {
        Block({0, -0.5f}, {FLOOR_HALF, 0.5f});
        Block({-FLOOR_HALF, 2}, {0.5f, 2});
        Block({FLOOR_HALF, 2}, {0.5f, 2});
        b2PolygonShape box;
        box.SetAsBox(0.5f, 0.45f);
        for (int i = 0; i < monsters; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.fixedRotation = true;
            def.position.Set(MonsterX(i, monsters), 0.5f);
            b2Body* body = m_world.CreateBody(&def);
            body->CreateFixture(&box, 1.0f / 0.9f);
            m_walkers.push_back({body, 1});
        }
        b2PolygonShape small;
        small.SetAsBox(0.15f, 0.15f);
        for (int i = 0; i < bullets; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.gravityScale = 0.0f;
            def.position.Set(MonsterX(i, bullets), BulletY(i));
            b2Body* body = m_world.CreateBody(&def);
            b2FixtureDef fixture;
            fixture.shape = &small;
            fixture.isSensor = true;
            body->CreateFixture(&fixture);
            m_bulletBodies.push_back(body);
        }
        for (int i = 0; i < 10; ++i) Frame();
    }
    void Frame() {
        for (Walker& w : m_walkers) {
            const b2Vec2 c = w.body->GetPosition();
            const float dir = static_cast<float>(w.direction);
            NoHit wall;
            m_world.RayCast(&wall, b2Vec2(c.x, c.y - 0.3f), b2Vec2(c.x + dir * 0.6f, c.y - 0.3f));
            bool turn = wall.hit;
            if (!turn) {
                NoHit ground;
                m_world.RayCast(&ground, b2Vec2(c.x + dir * 0.5f, c.y), b2Vec2(c.x + dir * 0.5f, c.y - 0.55f));
                turn = !ground.hit;
            }
            if (turn) w.direction = -w.direction;
            w.body->SetLinearVelocity(b2Vec2(2.0f * static_cast<float>(w.direction), w.body->GetLinearVelocity().y));
        }
        m_world.Step(STEP, 8, 3);
        for (b2Body* body : m_bulletBodies) {
            b2Vec2 p = body->GetPosition();
            p.x -= BULLET_SPEED * STEP;
            if (p.x < -FLOOR_HALF) p.x = FLOOR_HALF;
            body->SetTransform(p, 0.0f);
        }
    }

private:
    struct Walker {
        b2Body* body;
        int direction;
    };
    void Block(b2Vec2 at, b2Vec2 half) {
        b2BodyDef def;
        def.position = at;
        b2PolygonShape shape;
        shape.SetAsBox(half.x, half.y);
        m_world.CreateBody(&def)->CreateFixture(&shape, 0.0f);
    }
    b2World m_world;
    std::vector<Walker> m_walkers;
    std::vector<b2Body*> m_bulletBodies;
};

void BM_EnemyFrame(benchmark::State& state) {
    EngineLevel level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) level.Frame();
}
// Targets: 30 + 20 at most 0.25 ms a frame, 100 + 60 at most 1 ms.
BENCHMARK(BM_EnemyFrame)->Args({30, 20})->Args({100, 60})->Unit(benchmark::kMicrosecond);

double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Both levels stepped in turn in one loop, so they see the same machine state; "ratio" is the
// median of the engine's frame time over bare Box2D's (the target is at most 1.5).
void BM_EnemySideBySide(benchmark::State& state) {
    const int monsters = static_cast<int>(state.range(0));
    const int bullets = static_cast<int>(state.range(1));
    BareLevel bare(monsters, bullets);
    EngineLevel engineLevel(monsters, bullets);
    double bareSeconds = 0.0, engineSeconds = 0.0;
    std::vector<double> ratios;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        bare.Frame();
        const double t1 = ThreadSeconds();
        engineLevel.Frame();
        const double t2 = ThreadSeconds();
        bareSeconds += t1 - t0;
        engineSeconds += t2 - t1;
        if (t1 > t0) ratios.push_back((t2 - t1) / (t1 - t0));
        state.SetIterationTime(t2 - t0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["box2d_us"] = bareSeconds / n * 1e6;
    state.counters["engine_us"] = engineSeconds / n * 1e6;
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
    state.counters["ratio"] = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
}
BENCHMARK(BM_EnemySideBySide)
    ->Args({30, 20})
    ->Args({100, 60})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

}  // namespace
