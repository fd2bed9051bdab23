// Frames of shipped levels played through the whole game, headless on one thread, each beside
// raw Box2D stepping a copy of the same world in the same run.
//
// BM_BusiestShippedLevel opens every level of the level list that the catalog holds, picks the
// one whose world has the most fixtures, and times its frames with the player standing at the
// start (HUD, camera, monsters, objects and all). BM_StressLevel opens that level too and adds
// 100 ground walkers from the shipped prefab and 60 monster bullets in flight (a bullet that
// ends is fired again, so the load stays). The harness steps 0.02 s frames, so each frame holds
// exactly one physics step.
//
// The raw side is a plain b2World holding a copy of the engine's bodies and fixtures (types,
// places, velocities, shapes, sensors, densities) with the layer table as its contact filter;
// no scripts drive it, so it is copied again every 30 frames (outside the timing) to follow the
// engine's world. Reported per benchmark: engine_us (a whole engine frame), box2d_us (one raw
// step of the copy), ratio (the median over frames of engine frame / raw step), bodies and
// fixtures of the world. Times are the thread's CPU time.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/support/SideBySideTimes.h"
#include "bench/support/ThreadClock.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationModule.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteTable.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiModule.h"
#include "game/GameComponents.h"
#include "game/core/GamePlayScene.h"
#include "game/enemies/ObjectMonsterFireBullet.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"

namespace {

using namespace engine;

constexpr float STEP = 0.02f;
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
constexpr int COPY_EVERY = 30;
constexpr int STRESS_MONSTERS = 100;
constexpr int STRESS_BULLETS = 60;
constexpr float BULLET_SPEED = 4.0f;
constexpr int MONSTER_BULLET_LAYER = 13;
constexpr int IGNORE_HURT_LAYER = 10;
// Walkers are dropped from above the level's rows, so none starts inside a wall.
constexpr float DROP_HEIGHT = 8.0f;

std::string Source(const std::string& path) { return std::string(GAME_SOURCE_DIR) + "/" + path; }

/// The levels of the shipped level list that the catalog can build.
std::vector<std::string> ShippedLevels() {
    std::vector<std::string> names;
    std::ifstream in(Source("content/config/levels.json"));
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    if (!list.is_object() || !list.contains("levels")) return names;
    for (const auto& name : list["levels"])
        if (name.is_string() && AssetCatalog::Main().Contains("level-" + name.get<std::string>()))
            names.push_back(name.get<std::string>());
    return names;
}

/// The game's level scene for one named level, headless, as the executable runs it.
class PlayedLevel {
public:
    explicit PlayedLevel(const std::string& level) {
        game::MainModel::ResetState();
        game::RemoteConfig::ResetDefaults();
        Application::internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
        UiModule::RegisterComponents();
        AudioModule::RegisterComponents();
        AnimationModule::RegisterComponents();
        RenderModule::RegisterComponents();
        Physics2D::RegisterComponents();
        game::GameComponents::RegisterAll();
        Physics2D::LoadLayerConfig(Source("content/config/layers.json"));
        AssetCatalog::Main().Load(Source("content/catalog.json"));
        SpriteTable::LoadFile(Source("content/sprites.json"));
        AnimationAssets::SetContentRoot(Source("content"));
        game::MainModel::configLoaded = true;
        GameObject& kept = GameObject::Create("kept");
        Engine::DontDestroyOnLoad(kept);
        kept.AddComponent<game::LevelConfig>()->levels = {level};
        m_opened = SceneLoader::LoadSceneNow("Level") && WaitForReady();
        if (!m_opened) Log::Error("bench: level '" + level + "' did not open");
    }
    ~PlayedLevel() {
        AssetCatalog::Main().Clear();
        SpriteTable::Clear();
        game::MainModel::ResetState();
        game::RemoteConfig::ResetDefaults();
    }
    bool opened() const { return m_opened; }
    void Frame() { m_harness.Frames(1); }
    b2World& world() { return PhysicsWorld2D::Active()->world(); }
    GameObject* root() {
        auto* scene = GameObject::FindObjectOfType<game::GamePlayScene>();
        return scene ? &scene->gameObject() : nullptr;
    }

private:
    bool WaitForReady() {
        for (int frame = 0; frame < 900; ++frame) {
            m_harness.Frames(1);
            auto* played = GameObject::FindObjectOfType<game::GamePlayScene>();
            if (played && played->ready()) return true;
        }
        return false;
    }

    Harness m_harness{Harness::Options{.frameSeconds = STEP}};
    bool m_opened = false;
};

/// Contact filter of the raw copy: the engine's layer table, by the layer kept in user data.
class LayerFilter final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const int la = static_cast<int>(a->GetUserData().pointer);
        const int lb = static_cast<int>(b->GetUserData().pointer);
        return !Physics2D::GetIgnoreLayerCollision(la, lb);
    }
};

int LayerOf(const b2Fixture& fixture) {
    const auto* collider = reinterpret_cast<const Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
    return collider ? collider->gameObject().layer : 0;
}

/// A plain Box2D world holding a copy of another world's bodies and fixtures.
class RawCopy {
public:
    void CopyFrom(const b2World& source) {
        m_world = std::make_unique<b2World>(source.GetGravity());
        m_world->SetContactFilter(&m_filter);
        for (const b2Body* body = source.GetBodyList(); body; body = body->GetNext()) {
            b2BodyDef def;
            def.type = body->GetType();
            def.position = body->GetPosition();
            def.angle = body->GetAngle();
            def.linearVelocity = body->GetLinearVelocity();
            def.angularVelocity = body->GetAngularVelocity();
            def.gravityScale = body->GetGravityScale();
            def.fixedRotation = body->IsFixedRotation();
            def.bullet = body->IsBullet();
            def.awake = body->IsAwake();
            def.enabled = body->IsEnabled();
            def.allowSleep = body->IsSleepingAllowed();
            b2Body* copy = m_world->CreateBody(&def);
            for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fixture;
                fixture.shape = f->GetShape();
                fixture.density = f->GetDensity();
                fixture.friction = f->GetFriction();
                fixture.restitution = f->GetRestitution();
                fixture.isSensor = f->IsSensor();
                fixture.filter = f->GetFilterData();
                fixture.userData.pointer = static_cast<uintptr_t>(LayerOf(*f));
                copy->CreateFixture(&fixture);
            }
        }
        // One step settles the new contacts, as the engine's world has them already.
        Step();
    }
    void Step() { m_world->Step(STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS); }
    int bodies() const { return m_world ? m_world->GetBodyCount() : 0; }

private:
    LayerFilter m_filter;
    std::unique_ptr<b2World> m_world;
};

int FixtureCount(const b2World& world) {
    int n = 0;
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) ++n;
    return n;
}

/// The shipped level with the most fixtures once it is open; empty when none opens.
const std::string& BusiestLevel() {
    static const std::string busiest = [] {
        std::string name;
        int most = -1;
        AssetCatalog::Main().Load(Source("content/catalog.json"));
        const std::vector<std::string> levels = ShippedLevels();
        AssetCatalog::Main().Clear();
        for (const std::string& level : levels) {
            PlayedLevel played(level);
            if (!played.opened()) continue;
            const int fixtures = FixtureCount(played.world());
            if (fixtures > most) {
                most = fixtures;
                name = level;
            }
        }
        return name;
    }();
    return busiest;
}

/// Times engine frames and raw steps in turn, so both see the same machine state.
void RunSideBySide(benchmark::State& state, PlayedLevel& level, const std::function<void()>& afterFrame) {
    RawCopy raw;
    raw.CopyFrom(level.world());
    bench_support::SideBySideTimes times;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % COPY_EVERY == 0) raw.CopyFrom(level.world());
        const double t0 = bench_support::ThreadClock::Seconds();
        raw.Step();
        const double t1 = bench_support::ThreadClock::Seconds();
        level.Frame();
        const double t2 = bench_support::ThreadClock::Seconds();
        if (afterFrame) afterFrame();
        times.Add(t1 - t0, t2 - t1);
        state.SetIterationTime(t2 - t1);
    }
    times.Report(state);
    state.counters["bodies"] = level.world().GetBodyCount();
    state.counters["fixtures"] = FixtureCount(level.world());
}

void BM_BusiestShippedLevel(benchmark::State& state) {
    const std::string& name = BusiestLevel();
    if (name.empty()) return state.SkipWithError("no shipped level opens");
    PlayedLevel level(name);
    if (!level.opened()) return state.SkipWithError("the busiest level did not open");
    state.SetLabel(name);
    RunSideBySide(state, level, nullptr);
}
// Target: a frame well inside a phone's 16.7 ms, at most 2 ms here.
BENCHMARK(BM_BusiestShippedLevel)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

/// The stress load placed into an open level: walkers dropped over its first 40 units and bullets
/// crossing above them. The player is moved to the layer that monsters and their bullets pass.
class StressLoad {
public:
    explicit StressLoad(PlayedLevel& level) {
        GameObject* root = level.root();
        Transform* parent = root ? &root->transform() : nullptr;
        for (int i = 0; i < STRESS_MONSTERS; ++i) {
            GameObject* walker = AssetCatalog::Main().Instantiate("monster-walker", parent);
            if (!walker) continue;
            const Vector3 at{X(i, STRESS_MONSTERS), DROP_HEIGHT, 0.0f};
            walker->transform().SetPosition(at);
            if (auto* body = walker->GetComponent<Rigidbody2D>()) body->SetPosition({at.x, at.y});
        }
        // The player takes no hits, so the crowd cannot end the level in the middle of the run.
        if (GameObject* player = GameObject::FindWithTag("Player")) player->layer = IGNORE_HURT_LAYER;
        m_point = &GameObject::Create("stress-shoot-point").transform();
        for (int i = 0; i < STRESS_BULLETS; ++i) m_live.push_back(Fire(i));
    }
    /// Fires again the bullets that ended, so the load stays.
    void Refill() {
        for (size_t i = 0; i < m_live.size(); ++i)
            if (!m_live[i]) m_live[i] = Fire(static_cast<int>(i));
    }

private:
    static float X(int i, int n) { return 4.0f + 36.0f * static_cast<float>(i) / static_cast<float>(n); }
    Ref<GameObject> Fire(int i) {
        m_point->SetPosition({X(i, STRESS_BULLETS), 1.0f + static_cast<float>(i % 5) * 0.5f});
        GameObject& go = GameObject::Create("stress-bullet");
        go.layer = MONSTER_BULLET_LAYER;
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

    Transform* m_point = nullptr;
    std::vector<Ref<GameObject>> m_live;
};

void BM_StressLevel(benchmark::State& state) {
    const std::string& name = BusiestLevel();
    if (name.empty()) return state.SkipWithError("no shipped level opens");
    PlayedLevel level(name);
    if (!level.opened()) return state.SkipWithError("the level did not open");
    StressLoad load(level);
    for (int i = 0; i < 10; ++i) {
        level.Frame();
        load.Refill();
    }
    state.SetLabel(name + " + 100 walkers + 60 bullets");
    RunSideBySide(state, level, [&load] { load.Refill(); });
}
// Target: at most 2 ms a frame here (a phone's frame is 16.7 ms).
BENCHMARK(BM_StressLevel)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
