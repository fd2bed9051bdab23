// A fight with the shipped monsters of every kind: turrets, fire monsters, summoning slimes,
// stick fighters and static monsters in groups along a floor, each group with a player body in
// its ranges, so every monster is at work (firing, swinging, summoning, chasing). Each
// iteration is one frame of 1/60 s, physics included, at 2 and 6 groups (16 and 48 monsters).
// Reported:
//   frame_us     the whole frame, microseconds (thread CPU time)
//   monsters_us  the frame minus the same floor and players without monsters
// Target: monsters_us <= 1000 at 48 monsters on one core (a phone frame is 16.7 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/ThreadClock.h"
#include "engine/anim/AnimationModule.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderModule.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/MainModel.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr float GROUP_WIDTH = 40.0f;
const char* const KINDS[] = {
    "monster-turret-acid", "monster-turret-double-gun", "monster-turret-robot", "monster-fire",
    "monster-slime",       "monster-stick-1",           "monster-stick-2",      "monster-static"};

struct Fight {
    engine::Harness harness{engine::Harness::Options{.frameSeconds = FRAME}};

    Fight(int groups, bool monsters) {
        game::MainModel::ResetState();
        engine::RenderModule::RegisterComponents();
        engine::AnimationModule::RegisterComponents();
        engine::Physics2D::RegisterComponents();
        game::GameComponents::RegisterAll();
        const std::string content = GAME_CONTENT_DIR;
        engine::Physics2D::Install();
        engine::Physics2D::gravity = {0.0f, -9.81f};
        engine::Physics2D::LoadLayerConfig(content + "/config/layers.json");
        engine::AssetCatalog::Main().Load(content + "/catalog.json");
        auto& floor = engine::GameObject::Create("floor");
        floor.tag = "ground";
        floor.layer = engine::Layers::NameToLayer("ground");
        floor.transform().SetPosition({GROUP_WIDTH * groups / 2.0f, -1.0f, 0});
        floor.AddComponent<engine::BoxCollider2D>()->SetSize({GROUP_WIDTH * groups + 20.0f, 1});
        auto& level = engine::GameObject::Create("level");
        for (int g = 0; g < groups; ++g) {
            const float x0 = GROUP_WIDTH * static_cast<float>(g);
            Player(x0 + 8.0f);
            if (!monsters) continue;
            float x = x0 + 2.0f;
            for (const char* kind : KINDS) {
                engine::GameObject* go = engine::AssetCatalog::Main().Instantiate(kind, &level.transform());
                go->transform().SetPosition({x, 0.3f, 0});
                if (auto* body = go->GetComponent<engine::Rigidbody2D>()) body->SetPosition({x, 0.3f});
                x += 2.0f;
            }
        }
        harness.Step(0.5);
    }
    ~Fight() {
        // The level is left first, as in the game: the turrets' items do not drop at teardown.
        game::GameController::quitEvent.Invoke(game::QuitGameReason::Back);
        engine::AssetCatalog::Main().Clear();
        game::MainModel::ResetState();
        engine::Layers::Reset();
        engine::LayerCollisionMatrix::Reset();
    }

    static void Player(float x) {
        auto& go = engine::GameObject::Create("player");
        go.tag = "Player";
        go.transform().SetPosition({x, 0.2f, 0});
        go.AddComponent<engine::Rigidbody2D>()->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
        go.AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 1.3f});
        go.AddComponent<game::Player>();
    }

    double FrameMicros(int frames) {
        double total = 0.0;
        for (int i = 0; i < frames; ++i) {
            // The players never die: the hub ignores hurts of a dead player, so the fight would stop.
            game::MainModel::health = game::MainModel::S_MAX_HEALTH;
            const double start = bench_support::ThreadClock::Micros();
            harness.Frame(FRAME);
            total += bench_support::ThreadClock::Micros() - start;
        }
        return total / frames;
    }
};

void BM_MonsterKindsFrame(benchmark::State& state) {
    const int groups = static_cast<int>(state.range(0));
    double quiet = 0.0;
    {
        Fight fight(groups, false);
        quiet = fight.FrameMicros(120);
    }
    Fight fight(groups, true);
    fight.FrameMicros(120);  // warm up: summons, volleys and chases under way
    double busy = 0.0;
    int runs = 0;
    for (auto _ : state) {
        busy += fight.FrameMicros(1);
        ++runs;
    }
    busy /= runs > 0 ? runs : 1;
    state.counters["monsters"] = groups * static_cast<double>(std::size(KINDS));
    state.counters["frame_us"] = busy;
    state.counters["monsters_us"] = busy - quiet;
}
BENCHMARK(BM_MonsterKindsFrame)->Arg(2)->Arg(6)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
