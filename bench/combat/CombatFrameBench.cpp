// The player's combat in a busy fight: the shipped player with its target finder among 100
// damageable targets 6 units in front of it, and 60 of its bullets in flight toward them (each
// bullet that hits, explodes or ends is replaced at once, a few a frame). Each iteration is one frame of 1/60 s,
// physics included. Reported:
//   frame_us  the whole frame, microseconds (thread CPU time)
//   combat_us the frame minus the same scene without bullets and targets
// Target: combat_us <= 300 on one core.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/ThreadClock.h"
#include "engine/anim/AnimationModule.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/JsonRecord.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/File.h"
#include "engine/render/RenderModule.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiModule.h"
#include "game/GameComponents.h"
#include "game/core/ObjectBase.h"
#include "game/core/Player.h"
#include "game/core/PlayerBullet.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/MainModel.h"

namespace {

using namespace game;

constexpr int TARGETS = 100;
constexpr int BULLETS = 60;
constexpr float FRAME = 1.0f / 60.0f;

// One scene built from the shipped content. The quiet and the busy variant share the ground, the
// player and the settling time, so subtracting their frame times leaves the cost of bullets and
// targets.
struct Fight {
    engine::Harness harness;
    engine::GameObject* effects = nullptr;
    // Held by id and not by pointer, because a bullet can end during a frame; KeepBulletsFlying
    // asks IsAlive before it counts one.
    std::vector<engine::ObjectId> bullets;
    WeaponInfo weapon;

    // Component types are registered before the catalog is loaded and instantiates the player, and
    // the layer config is loaded before names are turned into layer numbers.
    explicit Fight(bool busy) {
        MainModel::ResetState();
        MainModel::maxHealth = MainModel::health = 100;
        engine::UiModule::RegisterComponents();
        engine::RenderModule::RegisterComponents();
        engine::AnimationModule::RegisterComponents();
        engine::Physics2D::RegisterComponents();
        GameComponents::RegisterAll();
        const std::string content = GAME_CONTENT_DIR;
        engine::Physics2D::Install();
        engine::Physics2D::LoadLayerConfig(content + "/config/layers.json");
        engine::AssetCatalog::Main().Load(content + "/catalog.json");
        auto& holder = engine::GameObject::Create("config");
        ConfigLoader* config = holder.AddComponent<ConfigLoader>();
        std::string text;
        engine::File::ReadAll(content + "/config/game-config.json", text);
        engine::JsonRecord::FromText(text, config->games, "game-config.json");
        // Weapon 1 must exist in the shipped config, since the result is dereferenced directly.
        weapon = *config->games.GetWeapon(1);

        auto& ground = engine::GameObject::Create("ground");
        ground.layer = engine::Layers::NameToLayer("ground");
        ground.transform().SetPosition({0, -2, 0});
        ground.AddComponent<engine::BoxCollider2D>()->SetSize({60, 1});
        effects = &engine::GameObject::Create("effects");
        effects->tag = "effect";
        engine::GameObject* player = engine::AssetCatalog::Main().Instantiate("player");
        player->transform().SetPosition({0, -0.85f, 0});
        // Gives the player time to settle on the ground, whose top is at y = -1.5, before any
        // target exists.
        harness.Step(0.3);
        if (!busy) return;
        for (int i = 0; i < TARGETS; ++i) {
            auto& object = engine::GameObject::CreateDormant("target");
            object.layer = engine::Layers::NameToLayer("monster");
            // Targets span x from 6.0 to 7.98 in ten heights from -0.8 to -0.62. The boxes are 0.6
            // wide and 0.02 apart, so they overlap heavily and a bullet reaches many of them at
            // nearly the same moment.
            object.transform().SetPosition({6.0f + 0.02f * static_cast<float>(i), -0.8f + 0.02f * (i % 10), 0});
            auto* box = object.AddComponent<engine::BoxCollider2D>();
            box->SetSize({0.6f, 1.4f});
            box->SetIsTrigger(true);
            // About a billion health, so hits do not use the targets up and the load stays at 100.
            object.AddComponent<ObjectBase>()->health = 1 << 30;
            object.WakeDormant();
        }
        engine::Physics2D::SyncTransforms();
    }
    // These are statics that would leak into the next Fight. The body runs before the members are
    // destroyed, so the harness still exists here.
    ~Fight() {
        engine::AssetCatalog::Main().Clear();
        ConfigLoader::instance.Reset();
        MainModel::ResetState();
        engine::Layers::Reset();
        engine::LayerCollisionMatrix::Reset();
    }

    // Drops ended bullets, then refills to 60. The height follows the list size: the first fill
    // covers y from -0.8 to -0.21, and if three have ended the new ones start at -0.23, -0.22 and
    // -0.21. These heights all lie within the targets' boxes.
    void KeepBulletsFlying() {
        std::erase_if(bullets, [](engine::ObjectId id) { return !engine::Object::IsAlive(id); });
        while (static_cast<int>(bullets.size()) < BULLETS) {
            engine::GameObject* made = engine::AssetCatalog::Main().Instantiate("player-bullet", &effects->transform());
            const float y = -0.8f + 0.01f * static_cast<float>(bullets.size());
            made->transform().SetPosition({1.0f, y, 0});
            made->GetComponent<PlayerBullet>()->Init({1, 0}, weapon);
            bullets.push_back(made->id());
        }
    }
};

// Mean CPU time of a frame. Replacing bullets is inside the measured span, so spawning counts as
// combat cost. frames must be above zero.
double FrameMicros(Fight& fight, bool busy, int frames) {
    double total = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double start = bench_support::ThreadClock::Micros();
        if (busy) fight.KeepBulletsFlying();
        fight.harness.Frame(FRAME);
        total += bench_support::ThreadClock::Micros() - start;
    }
    return total / frames;
}

void BM_PlayerCombatFrame(benchmark::State& state) {
    double quiet = 0.0;
    {
        // The inner scope destroys the quiet scene before the busy one is built, because both use
        // the same static engine and game state.
        Fight fight(false);
        quiet = FrameMicros(fight, false, 300);
    }
    Fight fight(true);
    FrameMicros(fight, true, 60);  // warm up: bullets spread along their flight
    double busy = 0.0;
    int runs = 0;
    for (auto _ : state) {
        busy += FrameMicros(fight, true, 1);
        ++runs;
    }
    busy /= runs > 0 ? runs : 1;
    state.counters["frame_us"] = busy;
    // For example, a busy frame of 420 us and a quiet one of 150 us give 270 us.
    state.counters["combat_us"] = busy - quiet;
}
BENCHMARK(BM_PlayerCombatFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
