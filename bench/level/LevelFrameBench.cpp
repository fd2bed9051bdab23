// A level frame through the engine against raw Box2D on the same world, in the same run.
//
// Two worlds: a typical level (200 static tiles, 30 monsters with range sensors, 20 bullets,
// 100 raycasts a frame) and a busy one (100 monsters, 60 bullets, 100 raycasts). Each is built
// twice, once with raw Box2D and once through the engine (objects, colliders, sensors, rays cast
// from scripts, sprites, a camera and a HUD canvas of 30 texts, images, fills and buttons), and
// both are stepped 600 frames of 1/60 s side by side. Reported, per world:
//   frame_ratio    the engine's whole frame (headless) over the raw Box2D frame
//   drawn_ratio    the same with a backend taking the draw list every frame
//   physics_ratio  the engine's physics step and rays alone over the raw step and rays
//   hud_us         what the HUD canvas adds to the engine's frame, microseconds
//   hud_alone_us   the same over an empty level (no world to disturb the figure)
// Times are the thread's CPU time. Ratios are of the total times over the 600 frames; the HUD's
// share is the median of the per-frame differences between runs with and without it, which
// shrugs off frames disturbed by other work on the machine. Each figure is the median of three
// runs. Targets: frame_ratio <= 1.5,
// physics_ratio <= 1.15, hud_us <= 20.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTable.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace {

using namespace engine;

constexpr int FRAMES = 600;
constexpr float FRAME = 1.0f / 60.0f;
constexpr float STEP = 0.02f;
constexpr int TILES = 200;
constexpr int RAYS = 100;
constexpr float TILE = 1.0f;
constexpr float MONSTER_HALF = 0.4f;
constexpr float SENSOR_RADIUS = 3.0f;
constexpr float BULLET_RADIUS = 0.1f;
constexpr float BULLET_SPEED = 12.0f;
constexpr float MONSTER_SPEED = 1.5f;
constexpr float RAY_LENGTH = 6.0f;

struct WorldSize {
    int monsters;
    int bullets;
};
constexpr WorldSize TYPICAL{30, 20};
constexpr WorldSize BUSY{100, 60};

// The level: a floor of 160 tiles and 40 tiles in raised platforms; monsters walk the floor,
// bullets fly across at head height.
Vector2 TilePosition(int i) {
    if (i < 160) return {static_cast<float>(i) * TILE - 80.0f, -0.5f};
    int p = i - 160;
    return {static_cast<float>((p / 5) * 20 + (p % 5)) - 78.0f, 3.5f};
}
Vector2 MonsterStart(int i, int count) { return {-75.0f + 150.0f * static_cast<float>(i) / count, 0.4f}; }
Vector2 BulletStart(int i) { return {-78.0f + static_cast<float>(i % 20) * 7.8f, 1.0f + 0.25f * (i / 20)}; }
// Rays per monster (the first monsters cast one more) so that the frame casts RAYS in all.
int RaysOf(int i, int count) { return RAYS / count + (i < RAYS % count ? 1 : 0); }
Vector2 RayDirection(int k) {
    static const Vector2 dirs[4] = {{0.6f, -0.8f}, {1.0f, 0.0f}, {-0.6f, -0.8f}, {-1.0f, 0.0f}};
    return dirs[k % 4];
}

double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// ---- raw Box2D --------------------------------------------------------------------------

class ClosestHit final : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
        if (fixture->IsSensor()) return -1.0f;
        hit = fixture;
        this->fraction = fraction;
        return fraction;
    }
    b2Fixture* hit = nullptr;
    float fraction = 1.0f;
};

// Counts sensor entries and exits, as the engine's scripts do.
class SensorListener final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) ++events;
    }
    void EndContact(b2Contact* contact) override {
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) ++events;
    }
    int events = 0;
};

class RawWorld {
public:
    explicit RawWorld(WorldSize size) : m_world(b2Vec2(0.0f, -9.81f)), m_size(size) {
        m_world.SetContactListener(&m_listener);
        b2PolygonShape tile;
        tile.SetAsBox(TILE * 0.5f, TILE * 0.5f);
        for (int i = 0; i < TILES; ++i) {
            b2BodyDef def;
            Vector2 p = TilePosition(i);
            def.position.Set(p.x, p.y);
            m_world.CreateBody(&def)->CreateFixture(&tile, 0.0f);
        }
        b2PolygonShape box;
        box.SetAsBox(MONSTER_HALF, MONSTER_HALF);
        b2CircleShape sensor;
        sensor.m_radius = SENSOR_RADIUS;
        for (int i = 0; i < size.monsters; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.fixedRotation = true;
            Vector2 p = MonsterStart(i, size.monsters);
            def.position.Set(p.x, p.y);
            b2Body* body = m_world.CreateBody(&def);
            b2FixtureDef solid;
            solid.shape = &box;
            solid.density = 1.0f / (4 * MONSTER_HALF * MONSTER_HALF);
            solid.friction = 0.4f;
            body->CreateFixture(&solid);
            b2FixtureDef range;
            range.shape = &sensor;
            range.isSensor = true;
            body->CreateFixture(&range);
            m_monsters.push_back({body, i % 2 == 0 ? 1.0f : -1.0f});
        }
        b2CircleShape bullet;
        bullet.m_radius = BULLET_RADIUS;
        for (int i = 0; i < size.bullets; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;  // a kinematic trigger body, as the engine runs it
            def.gravityScale = 0.0f;
            def.bullet = true;
            Vector2 p = BulletStart(i);
            def.position.Set(p.x, p.y);
            def.linearVelocity.Set(i % 2 == 0 ? BULLET_SPEED : -BULLET_SPEED, 0.0f);
            b2Body* body = m_world.CreateBody(&def);
            b2FixtureDef f;
            f.shape = &bullet;
            f.isSensor = true;
            f.density = 0.0f;
            body->CreateFixture(&f);
            m_bullets.push_back(body);
        }
    }

    // One frame: the fixed steps due, the monsters' walking, the bullets' wrap-around, the rays.
    void Frame() {
        m_accumulator += FRAME;
        while (m_accumulator + 1e-7f >= STEP) {
            m_accumulator -= STEP;
            Step();
        }
        Rays();
    }
    void Step() {
        for (Monster& m : m_monsters) {
            b2Vec2 v = m.body->GetLinearVelocity();
            m.body->SetLinearVelocity({m.dir * MONSTER_SPEED, v.y});
        }
        m_world.Step(STEP, 8, 3);
        for (b2Body* b : m_bullets) {
            b2Vec2 p = b->GetPosition();
            if (std::fabs(p.x) > 80.0f) b->SetTransform({-std::copysign(79.0f, p.x), p.y}, 0.0f);
        }
    }
    void Rays() {
        for (size_t i = 0; i < m_monsters.size(); ++i) {
            Monster& m = m_monsters[i];
            b2Vec2 at = m.body->GetPosition();
            int rays = RaysOf(static_cast<int>(i), static_cast<int>(m_monsters.size()));
            for (int k = 0; k < rays; ++k) {
                Vector2 d = RayDirection(k) * RAY_LENGTH;
                ClosestHit hit;
                m_world.RayCast(&hit, at, at + b2Vec2(d.x, d.y));
                // No ground ahead or a wall close ahead: turn round.
                if (k == 0 && (!hit.hit || std::fabs(at.x) > 74.0f)) m.dir = at.x > 0 ? -1.0f : 1.0f;
            }
        }
    }

private:
    struct Monster {
        b2Body* body;
        float dir;
    };
    b2World m_world;
    SensorListener m_listener;
    WorldSize m_size;
    std::vector<Monster> m_monsters;
    std::vector<b2Body*> m_bullets;
    float m_accumulator = 0.0f;
};

// ---- through the engine -----------------------------------------------------------------

class BenchMonster final : public Behaviour {
    ENGINE_COMPONENT(BenchMonster)

    int rays = 4;
    float dir = 1.0f;
    int seen = 0;

    void Awake() override { m_body = GetComponent<Rigidbody2D>(); }
    void FixedUpdate() override {
        Vector2 v = m_body->velocity();
        m_body->SetVelocity({dir * MONSTER_SPEED, v.y});
    }
    void Update() override {
        Vector2 at = transform().position();
        for (int k = 0; k < rays; ++k) {
            RaycastHit2D hit = Physics2D::Raycast(at, RayDirection(k), RAY_LENGTH, s_solidMask);
            if (k == 0 && (!hit || std::fabs(at.x) > 74.0f)) dir = at.x > 0 ? -1.0f : 1.0f;
        }
    }
    void OnTriggerEnter2D(Collider2D&) override { ++seen; }
    void OnTriggerExit2D(Collider2D&) override { --seen; }
    void OnBecameVisible() override { m_visible = true; }
    void OnBecameInvisible() override { m_visible = false; }

    static inline uint32_t s_solidMask = 1u;  // the Default layer: tiles and monsters

private:
    Rigidbody2D* m_body = nullptr;
    bool m_visible = false;
};

class BenchBullet final : public Behaviour {
    ENGINE_COMPONENT(BenchBullet)

    int hits = 0;
    void Update() override {
        Vector3 p = transform().position();
        if (std::fabs(p.x) > 80.0f) transform().SetPosition({-std::copysign(79.0f, p.x), p.y, 0.0f});
    }
    void OnTriggerEnter2D(Collider2D&) override { ++hits; }
};

// The HUD's script: a timer and a score that change now and then, a health bar that moves
// every frame.
class BenchHud final : public Behaviour {
    ENGINE_COMPONENT(BenchHud)

    Text* timer = nullptr;
    Text* score = nullptr;
    Image* health = nullptr;
    Image* energy = nullptr;

    void Update() override {
        int seconds = static_cast<int>(Time::time);
        if (seconds != m_shownSeconds) {
            m_shownSeconds = seconds;
            timer->SetText("TIME " + std::to_string(seconds));
        }
        if (Time::frameCount % 20 == 0) score->SetText("SCORE " + std::to_string(Time::frameCount * 10));
        health->SetFillAmount(0.5f + 0.5f * std::sin(Time::time));
        energy->SetFillAmount(0.5f + 0.5f * std::cos(Time::time));
    }

private:
    int m_shownSeconds = -1;
};

// A backend that takes the draw list and shows nothing.
class DiscardBackend final : public RenderBackend {
public:
    void Present(const DrawList&) override {}
};

void AddSprites() {
    auto add = [](const char* name, Color color, Vector2 size) {
        SpriteDef def;
        def.name = name;
        def.color = color;
        def.size = size;
        SpriteTable::Add(def);
    };
    add("bench-tile", {0.4f, 0.3f, 0.2f, 1}, {TILE, TILE});
    add("bench-monster", {0.8f, 0.2f, 0.2f, 1}, {2 * MONSTER_HALF, 2 * MONSTER_HALF});
    add("bench-bullet", {1, 1, 0.3f, 1}, {2 * BULLET_RADIUS, 2 * BULLET_RADIUS});
    add("bench-icon", {1, 1, 1, 1}, {0.5f, 0.5f});
}

RectTransform& UiElement(const std::string& name, Transform& parent, Vector2 anchor, Vector2 at, Vector2 size) {
    GameObject& go = GameObject::Create(name, &parent);
    auto* rect = go.AddComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return *rect;
}

// 30 elements: a top bar (panel, 6 icons, 6 texts), two bars (frame, fill, label each), four
// buttons (image, button, label each), a pause button and a level label.
void BuildHud() {
    GameObject& root = GameObject::Create("hud");
    auto* canvas = root.AddComponent<Canvas>();
    canvas->SetReferenceResolution({1280, 720});
    Transform& top = UiElement("top-bar", root.transform(), {0.5f, 1.0f}, {0, -40}, {1200, 70}).transform();
    top.gameObject().AddComponent<Image>()->SetColor({0, 0, 0, 0.5f});
    auto* hud = root.AddComponent<BenchHud>();
    for (int i = 0; i < 6; ++i) {
        float x = -540.0f + 200.0f * static_cast<float>(i);
        UiElement("icon-" + std::to_string(i), top, {0.5f, 0.5f}, {x, 0}, {48, 48})
            .gameObject()
            .AddComponent<Image>()
            ->SetSprite("bench-icon");
        auto* text = UiElement("text-" + std::to_string(i), top, {0.5f, 0.5f}, {x + 90, 0}, {120, 40})
                         .gameObject()
                         .AddComponent<Text>();
        text->SetText(i == 0 ? "TIME 0" : i == 1 ? "SCORE 0" : "x" + std::to_string(i * 3));
        text->SetFontSize(28);
        if (i == 0) hud->timer = text;
        if (i == 1) hud->score = text;
    }
    for (int b = 0; b < 2; ++b) {
        Transform& frame =
            UiElement("bar-" + std::to_string(b), root.transform(), {0, 1}, {180, -110.0f - 40 * b}, {300, 28})
                .transform();
        frame.gameObject().AddComponent<Image>()->SetColor({0.2f, 0.2f, 0.2f, 1});
        auto* fill = UiElement("fill", frame, {0.5f, 0.5f}, {0, 0}, {292, 20}).gameObject().AddComponent<Image>();
        fill->SetType(ImageType::Filled);
        fill->SetFillMethod(FillMethod::Horizontal);
        fill->SetColor(b == 0 ? Color{0.9f, 0.1f, 0.1f, 1} : Color{0.1f, 0.5f, 0.9f, 1});
        (b == 0 ? hud->health : hud->energy) = fill;
        UiElement("label", frame, {0.5f, 0.5f}, {0, 0}, {280, 24})
            .gameObject()
            .AddComponent<Text>()
            ->SetText(b == 0 ? "HP" : "EN");
    }
    for (int i = 0; i < 4; ++i) {
        RectTransform& rect =
            UiElement("button-" + std::to_string(i), root.transform(), {1, 0}, {-110.0f - 170 * i, 110}, {150, 150});
        auto* image = rect.gameObject().AddComponent<Image>();
        image->SetColor({1, 1, 1, 0.6f});
        rect.gameObject().AddComponent<Button>()->SetTargetGraphic(image);
        UiElement("label", rect.transform(), {0.5f, 0.5f}, {0, 0}, {140, 40})
            .gameObject()
            .AddComponent<Text>()
            ->SetText(i == 0   ? "FIRE"
                      : i == 1 ? "JUMP"
                      : i == 2 ? "BOMB"
                               : "SWAP");
    }
    RectTransform& pause = UiElement("pause", root.transform(), {1, 1}, {-50, -110}, {64, 64});
    auto* pauseImage = pause.gameObject().AddComponent<Image>();
    pause.gameObject().AddComponent<Button>()->SetTargetGraphic(pauseImage);
    UiElement("level", root.transform(), {0.5f, 0}, {0, 30}, {400, 40})
        .gameObject()
        .AddComponent<Text>()
        ->SetText("FOREST 1-1");
}

class EngineWorld {
public:
    EngineWorld(WorldSize size, bool hud, bool drawn, bool level = true) {
        Device::screenWidth = 1280;
        Device::screenHeight = 720;
        Device::safeArea = {0, 0, 1280, 720};
        UiModule::Install();
        Physics2D::Install();
        if (drawn) RenderModule::Instance().SetBackend(&m_backend);
        AddSprites();
        GameObject& cameraObject = GameObject::Create("main-camera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform().SetPosition({0, 4, -10});
        cameraObject.AddComponent<Camera>()->SetOrthographicSize(6.0f);
        for (int i = 0; i < (level ? TILES : 0); ++i) {
            GameObject& tile = GameObject::Create("tile");
            Vector2 p = TilePosition(i);
            tile.transform().SetPosition({p.x, p.y, 0});
            tile.AddComponent<BoxCollider2D>()->SetSize({TILE, TILE});
            tile.AddComponent<SpriteRenderer>()->SetSprite("bench-tile");
        }
        // Sensors sit on a layer of their own, which the monsters' rays leave out.
        const int sensorLayer = 2;
        BenchMonster::s_solidMask = 1u;
        for (int i = 0; i < size.monsters; ++i) {
            GameObject& monster = GameObject::Create("monster");
            Vector2 p = MonsterStart(i, size.monsters);
            monster.transform().SetPosition({p.x, p.y, 0});
            auto* body = monster.AddComponent<Rigidbody2D>();
            body->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
            monster.AddComponent<BoxCollider2D>()->SetSize({2 * MONSTER_HALF, 2 * MONSTER_HALF});
            monster.AddComponent<SpriteRenderer>()->SetSprite("bench-monster");
            auto* script = monster.AddComponent<BenchMonster>();
            m_monsterScripts.push_back(script);
            script->rays = RaysOf(i, size.monsters);
            script->dir = i % 2 == 0 ? 1.0f : -1.0f;
            GameObject& range = GameObject::Create("range", &monster.transform());
            range.layer = sensorLayer;
            auto* sensor = range.AddComponent<CircleCollider2D>();
            sensor->SetRadius(SENSOR_RADIUS);
            sensor->SetIsTrigger(true);
        }
        for (int i = 0; i < size.bullets; ++i) {
            GameObject& bullet = GameObject::Create("bullet");
            Vector2 p = BulletStart(i);
            bullet.transform().SetPosition({p.x, p.y, 0});
            bullet.layer = 3;  // out of the rays, as raw Box2D skips sensors
            auto* body = bullet.AddComponent<Rigidbody2D>();
            body->SetBodyType(RigidbodyType2D::Kinematic);
            body->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
            body->SetVelocity({i % 2 == 0 ? BULLET_SPEED : -BULLET_SPEED, 0});
            auto* shape = bullet.AddComponent<CircleCollider2D>();
            shape->SetRadius(BULLET_RADIUS);
            shape->SetIsTrigger(true);
            bullet.AddComponent<SpriteRenderer>()->SetSprite("bench-bullet");
            m_bulletScripts.push_back(bullet.AddComponent<BenchBullet>());
        }
        if (hud) BuildHud();
        m_harness.Frames(1);  // everything awake and started
    }
    ~EngineWorld() { RenderModule::Instance().SetBackend(nullptr); }

    void Frame() { m_harness.Frame(FRAME); }
    // The physics alone: the monsters' walking, one fixed step, the bullets' wrap-around and the
    // frame's rays, as RawWorld::Step and Rays do, without the rest of the frame.
    void PhysicsStep() {
        for (BenchMonster* m : m_monsterScripts) m->FixedUpdate();
        PhysicsWorld2D::Active()->Simulate(STEP);
        for (BenchBullet* b : m_bulletScripts) b->Update();
        for (BenchMonster* m : m_monsterScripts) m->Update();
    }

private:
    DiscardBackend m_backend;
    Harness m_harness{Harness::Options{.frameSeconds = FRAME}};
    std::vector<BenchMonster*> m_monsterScripts;
    std::vector<BenchBullet*> m_bulletScripts;
};

enum class Mode { Frame, FrameWithoutHud, DrawnFrame, Physics };

struct Run {
    double rawSeconds = 0.0;
    double engineSeconds = 0.0;
    std::vector<double> engineTimes;  // per frame
};

// The worlds are deterministic, so frame i of two runs does the same work apart from what
// differs between them: the median of the per-frame differences is that work's cost.
double MedianDifference(const Run& a, const Run& b) {
    std::vector<double> d;
    for (size_t i = 0; i < a.engineTimes.size() && i < b.engineTimes.size(); ++i)
        d.push_back(a.engineTimes[i] - b.engineTimes[i]);
    return Median(d);
}

// Builds the world both ways and steps them side by side, frame by frame.
Run SideBySide(WorldSize size, Mode mode) {
    RawWorld raw(size);
    EngineWorld engineWorld(size, mode != Mode::FrameWithoutHud && mode != Mode::Physics, mode == Mode::DrawnFrame);
    Run run;
    run.engineTimes.reserve(FRAMES);
    for (int i = 0; i < FRAMES; ++i) {
        double t0 = ThreadSeconds();
        if (mode == Mode::Physics) {
            raw.Step();
            raw.Rays();
        } else {
            raw.Frame();
        }
        double t1 = ThreadSeconds();
        if (mode == Mode::Physics)
            engineWorld.PhysicsStep();
        else
            engineWorld.Frame();
        double t2 = ThreadSeconds();
        run.rawSeconds += t1 - t0;
        run.engineSeconds += t2 - t1;
        run.engineTimes.push_back(t2 - t1);
    }
    return run;
}

constexpr int REPEATS = 3;

// The HUD over an empty level, against the empty level: its cost without the world's noise.
double HudAloneSeconds() {
    auto frames = [](bool hud) {
        EngineWorld world({0, 0}, hud, false, false);
        Run run;
        for (int i = 0; i < FRAMES; ++i) {
            double t0 = ThreadSeconds();
            world.Frame();
            run.engineTimes.push_back(ThreadSeconds() - t0);
        }
        return run;
    };
    Run with = frames(true);
    Run without = frames(false);
    return MedianDifference(with, without);
}

void BM_LevelFrame(benchmark::State& state, WorldSize size) {
    std::vector<double> frame, drawn, physics, hud, hudAlone, rawUs, engineUs;
    for (auto _ : state) {
        for (int r = 0; r < REPEATS; ++r) {
            Run withHud = SideBySide(size, Mode::Frame);
            Run withoutHud = SideBySide(size, Mode::FrameWithoutHud);
            Run drawnRun = SideBySide(size, Mode::DrawnFrame);
            Run physicsRun = SideBySide(size, Mode::Physics);
            frame.push_back(withHud.engineSeconds / withHud.rawSeconds);
            drawn.push_back(drawnRun.engineSeconds / drawnRun.rawSeconds);
            physics.push_back(physicsRun.engineSeconds / physicsRun.rawSeconds);
            hud.push_back(MedianDifference(withHud, withoutHud) * 1e6);
            hudAlone.push_back(HudAloneSeconds() * 1e6);
            rawUs.push_back(withHud.rawSeconds / FRAMES * 1e6);
            engineUs.push_back(withHud.engineSeconds / FRAMES * 1e6);
        }
    }
    state.counters["frame_ratio"] = Median(frame);
    state.counters["drawn_ratio"] = Median(drawn);
    state.counters["physics_ratio"] = Median(physics);
    state.counters["hud_us"] = Median(hud);
    state.counters["hud_alone_us"] = Median(hudAlone);
    state.counters["box2d_frame_us"] = Median(rawUs);
    state.counters["engine_frame_us"] = Median(engineUs);
}
BENCHMARK_CAPTURE(BM_LevelFrame, typical, TYPICAL)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelFrame, busy, BUSY)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
