// 500 dynamic boxes stacked on a ground, 50 raycasts per step: the engine's physics step
// (transform sync, Box2D step, pose write-back, contact dispatch to scripts, query wrapping)
// against a bare Box2D world of the same bodies stepped and ray-cast directly.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine;

constexpr int COLUMNS = 50;
constexpr int ROWS = 10;
constexpr int RAYS = 50;
constexpr float STEP = 0.02f;
constexpr float HALF = 0.4f;
constexpr int SETTLE_STEPS = 100;

float ColumnX(int c) { return static_cast<float>(c) * 1.5f - 37.0f; }
float RowY(int r) { return 0.5f + static_cast<float>(r) * 1.0f; }
float RayX(int i) { return ColumnX(i % COLUMNS) + 0.1f; }

// A script that listens to its contacts, as game objects do.
class ContactCounter final : public Behaviour {
    ENGINE_COMPONENT(ContactCounter)
    int contacts = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++contacts; }
    void OnCollisionStay2D(const Collision2D&) override { ++contacts; }
};

class EngineScene {
public:
    EngineScene() {
        Physics2D::Install();
        GameObject& ground = GameObject::Create("ground");
        ground.transform().SetPosition({0, -0.5f});
        ground.AddComponent<BoxCollider2D>()->SetSize({200, 1});
        ground.AddComponent<ContactCounter>();
        for (int c = 0; c < COLUMNS; ++c) {
            for (int r = 0; r < ROWS; ++r) {
                GameObject& box = GameObject::Create("box");
                box.transform().SetPosition({ColumnX(c), RowY(r)});
                auto* body = box.AddComponent<Rigidbody2D>();
                body->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
                box.AddComponent<BoxCollider2D>()->SetSize({2 * HALF, 2 * HALF});
                box.AddComponent<ContactCounter>();
            }
        }
        for (int i = 0; i < SETTLE_STEPS; ++i) Step();
    }
    void Step() {
        PhysicsWorld2D::Active()->Simulate(STEP);
        for (int i = 0; i < RAYS; ++i) {
            RaycastHit2D hit = Physics2D::Raycast({RayX(i), 20.0f}, {0, -1});
            benchmark::DoNotOptimize(hit.distance);
        }
    }

private:
    Harness m_harness{Harness::Options{.frameSeconds = STEP}};
};

class ClosestHit final : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
        hit = fixture;
        this->fraction = fraction;
        return fraction;
    }
    b2Fixture* hit = nullptr;
    float fraction = 1.0f;
};

class BareScene {
public:
    BareScene() : m_world(b2Vec2(0.0f, -9.81f)) {
        b2BodyDef groundDef;
        groundDef.position.Set(0.0f, -0.5f);
        b2PolygonShape groundShape;
        groundShape.SetAsBox(100.0f, 0.5f);
        m_world.CreateBody(&groundDef)->CreateFixture(&groundShape, 0.0f);
        b2PolygonShape boxShape;
        boxShape.SetAsBox(HALF, HALF);
        b2FixtureDef fixture;
        fixture.shape = &boxShape;
        fixture.density = 1.0f / (4 * HALF * HALF);  // mass 1, as the engine's default
        fixture.friction = 0.4f;
        for (int c = 0; c < COLUMNS; ++c) {
            for (int r = 0; r < ROWS; ++r) {
                b2BodyDef def;
                def.type = b2_dynamicBody;
                def.allowSleep = false;
                def.angularDamping = 0.05f;
                def.position.Set(ColumnX(c), RowY(r));
                m_world.CreateBody(&def)->CreateFixture(&fixture);
            }
        }
        for (int i = 0; i < SETTLE_STEPS; ++i) Step();
    }
    void Step() {
        m_world.Step(STEP, 8, 3);
        for (int i = 0; i < RAYS; ++i) {
            ClosestHit hit;
            // The engine's unbounded ray stops at 100000 units.
            m_world.RayCast(&hit, b2Vec2(RayX(i), 20.0f), b2Vec2(RayX(i), 20.0f - 100000.0f));
            benchmark::DoNotOptimize(hit.fraction);
        }
    }

private:
    b2World m_world;
};

void BM_Box2DStepAndRays(benchmark::State& state) {
    BareScene scene;
    for (auto _ : state) scene.Step();
}
BENCHMARK(BM_Box2DStepAndRays)->Unit(benchmark::kMicrosecond);

void BM_EngineStepAndRays(benchmark::State& state) {
    EngineScene scene;
    for (auto _ : state) scene.Step();
}
BENCHMARK(BM_EngineStepAndRays)->Unit(benchmark::kMicrosecond);

// Both worlds stepped in turn within one loop, so they see the same machine state; reports
// the engine's extra cost over bare Box2D in percent (the target is at most 20). Times are the
// thread's CPU time, which a busy machine disturbs less than wall time.
double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void BM_SideBySide(benchmark::State& state) {
    BareScene bare;
    EngineScene engineScene;
    double bareSeconds = 0.0, engineSeconds = 0.0;
    std::vector<double> ratios;
    for (auto _ : state) {
        double t0 = ThreadSeconds();
        bare.Step();
        double t1 = ThreadSeconds();
        engineScene.Step();
        double t2 = ThreadSeconds();
        bareSeconds += t1 - t0;
        engineSeconds += t2 - t1;
        if (t1 > t0) ratios.push_back((t2 - t1) / (t1 - t0));
        state.SetIterationTime(t2 - t0);
    }
    double n = static_cast<double>(state.iterations());
    state.counters["box2d_us"] = bareSeconds / n * 1e6;
    state.counters["engine_us"] = engineSeconds / n * 1e6;
    // The median of the per-step ratios shrugs off steps disturbed by other work on the machine.
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
    state.counters["overhead_pct"] = ratios.empty() ? 0.0 : (ratios[ratios.size() / 2] - 1.0) * 100.0;
}
BENCHMARK(BM_SideBySide)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
