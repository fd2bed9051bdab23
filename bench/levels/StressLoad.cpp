#include "bench/levels/StressLoad.h"

#include "bench/levels/PlayedGame.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/ObjectMonsterFireBullet.h"
#include "game/frame/MainModel.h"

namespace bench_levels {

namespace {

constexpr float SPREAD = 40.0f;
// Walkers are dropped from above the player, so none starts inside a wall.
constexpr float DROP_HEIGHT = 8.0f;
constexpr float BULLET_SPEED = 4.0f;
constexpr int BULLETS_PER_FIVE_WALKERS = 3;
// Walkers take this many times their health: the player's shots do not thin the crowd out.
constexpr float WALKER_TOUGHNESS = 1000.0f;

}  // namespace

StressLoad::StressLoad(PlayedGame& game, int walkers) {
    engine::GameObject* player = game.player();
    const engine::Vector3 at = player ? player->transform().position() : engine::Vector3{};
    m_left = at.x;
    m_ground = at.y;
    engine::GameObject* root = game.levelRoot();
    engine::Transform* parent = root ? &root->transform() : nullptr;
    for (int i = 0; i < walkers; ++i) {
        engine::GameObject* walker = engine::AssetCatalog::Main().Instantiate("monster-walker", parent);
        if (!walker) continue;
        ++m_walkers;
        walker->SendMessage("InitPower", engine::MessageArg(WALKER_TOUGHNESS));
        const engine::Vector3 drop{X(i, walkers), m_ground + DROP_HEIGHT, 0.0f};
        walker->transform().SetPosition(drop);
        if (auto* body = walker->GetComponent<engine::Rigidbody2D>()) body->SetPosition({drop.x, drop.y});
    }
    if (player) player->layer = engine::Layers::NameToLayer("ignore-hurt");
    // Hurt by the crowd or by what the level holds while the crowd is in the way, the player
    // would die and the level would start again without the crowd.
    game::MainModel::immortalRevival = true;
    m_point = engine::GameObject::Create("stress-shoot-point").transform();
    m_bullets = walkers * BULLETS_PER_FIVE_WALKERS / 5;
    for (int i = 0; i < m_bullets; ++i) m_live.push_back(Fire(i));
}

void StressLoad::Refill() {
    for (size_t i = 0; i < m_live.size(); ++i)
        if (!m_live[i]) m_live[i] = Fire(static_cast<int>(i));
}

float StressLoad::X(int i, int n) const { return m_left + SPREAD * static_cast<float>(i) / static_cast<float>(n); }

engine::Ref<engine::GameObject> StressLoad::Fire(int i) {
    engine::Transform* point = m_point.Get();
    if (!point) return {};
    point->SetPosition({X(i, m_bullets), m_ground + 1.0f + static_cast<float>(i % 5) * 0.5f, 0.0f});
    engine::GameObject& go = engine::GameObject::Create("stress-bullet");
    go.layer = engine::Layers::NameToLayer("monster-bullet");
    go.transform().SetPosition(point->position());
    auto* body = go.AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    auto* box = go.AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.3f, 0.3f});
    box->SetIsTrigger(true);
    auto* bullet = go.AddComponent<game::ObjectMonsterFireBullet>();
    bullet->m_shootPoint = point;
    bullet->_rigidBody = body;
    bullet->Init(20, BULLET_SPEED, 0, "", false);
    return engine::Ref<engine::GameObject>(go);
}

}  // namespace bench_levels
