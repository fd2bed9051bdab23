#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../objects/KitEventLog.h"
#include "../objects/ObjectTestSupport.h"
#include "engine/anim/AnimationModule.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTable.h"
#include "engine/render/TextMesh.h"
#include "game/GameComponents.h"
#include "game/analytics_kit/QELTTracking.h"
#include "game/analytics_kit/TrackingImpl.h"
#include "game/enemies/CoinMonster.h"
#include "game/enemies/DropCoinMonster.h"
#include "game/enemies/ObjectMonsterMoveFlat.h"

namespace enemies_test {

using engine::Vector2;
using engine::Vector3;

/// The layer of walls and floors the monsters' rays look for.
constexpr int WALL_LAYER = 8;

/// The object test bed with the analytics kit recording (the player's hurts report their
/// damage source there) and a mortal player with full health.
class EnemyTest : public objects_test::ObjectTest {
public:
    game::Player& Hero(Vector2 at) {
        game::Player& player = PlacePlayer(at);
        game::MainModel::currentPlayer = &player;
        game::MainModel::health = game::MainModel::S_MAX_HEALTH;
        return player;
    }

    /// "feature_name/str_value" of every player hurt reported so far.
    static std::vector<std::string> HurtSources() {
        std::vector<std::string> out;
        for (const auto& entry : game::analytics::QELTTracking::Core()->Queue()) {
            const game::analytics::QELTMap& record = entry->AsMap();
            if (record.Find("event_name")->AsString() != "PLAYER_HURT") continue;
            const game::analytics::QELTMap& params = record.Find("params")->AsMap();
            out.push_back(params.Find("feature_name")->AsString() + "/" + params.Find("str_value")->AsString());
        }
        return out;
    }

    /// A static box on the wall layer.
    static engine::GameObject& Block(const std::string& name, Vector2 at, Vector2 size,
                                     const std::string& tag = "ground") {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.tag = tag;
        go.layer = WALL_LAYER;
        go.transform().SetPosition(at);
        go.AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go;
    }

    /// A walker of 1 x 1 with its body and box (no health bar: ObjectBase kills without one).
    static game::ObjectMonsterMoveFlat& Walker(Vector2 at, float speed = 5.0f, const std::string& name = "walker",
                                               bool autoStart = true) {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.SetActive(false);
        go.tag = "monster";
        go.transform().SetPosition(at);
        auto* body = go.AddComponent<engine::Rigidbody2D>();
        auto* box = go.AddComponent<engine::BoxCollider2D>();
        box->SetSize({1, 1});
        auto* walker = go.AddComponent<game::ObjectMonsterMoveFlat>();
        walker->m_rigidbody = body;
        walker->m_collider = box;
        walker->m_speed = speed;
        walker->m_wallLayer = 1 << WALL_LAYER;
        walker->coin = 0;
        walker->m_autoStart = autoStart;
        walker->healthProgress = &HealthBar(go);
        go.SetActive(true);
        return *walker;
    }

    /// A health bar under `owner`: the front sprite, with the trail as its sibling.
    static engine::SpriteRenderer& HealthBar(engine::GameObject& owner) {
        engine::GameObject& holder = engine::GameObject::Create("hp", &owner.transform());
        engine::GameObject::Create(game::ObjectBase::TRAIL_BAR, &holder.transform())
            .AddComponent<engine::SpriteRenderer>();
        return *engine::GameObject::Create("hp-progress", &holder.transform()).AddComponent<engine::SpriteRenderer>();
    }

    /// An inactive coin template: CoinMonster, a body without gravity, a solid box, a text child.
    static engine::GameObject& CoinTemplate() {
        engine::GameObject& go = engine::GameObject::Create("coin-monster");
        go.SetActive(false);
        go.tag = "coin";
        go.AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        go.AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
        auto* coin = go.AddComponent<game::CoinMonster>();
        engine::GameObject& text = engine::GameObject::Create("text", &go.transform());
        text.AddComponent<engine::TextMesh>();
        text.SetActive(false);
        coin->m_text = text;
        return go;
    }

    static std::vector<game::CoinMonster*> Coins() {
        std::vector<game::CoinMonster*> out;
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("coin"))
            if (auto* c = go->GetComponent<game::CoinMonster>()) out.push_back(c);
        return out;
    }

private:
    objects_test::KitEventLog m_kit;
};

/// The shipped content, for as long as it lives: every component registered, the layer table,
/// the sprites and the catalog loaded (and the sprites and catalog cleared again at its end).
struct ShippedContent {
    ShippedContent() {
        const std::string root = objects_test::ObjectTest::SourceDir();
        engine::RenderModule::RegisterComponents();
        engine::AnimationModule::RegisterComponents();
        engine::Physics2D::RegisterComponents();
        game::GameComponents::RegisterAll();
        engine::Physics2D::LoadLayerConfig(root + "/content/config/layers.json");
        engine::SpriteTable::LoadFile(root + "/content/sprites.json");
        EXPECT_TRUE(engine::AssetCatalog::Main().Load(root + "/content/catalog.json"));
    }
    ~ShippedContent() {}
    ShippedContent(const ShippedContent&) = delete;
    ShippedContent& operator=(const ShippedContent&) = delete;
};

/// The enemy test bed with the shipped content, so the shipped monster templates can be made.
class ShippedContentTest : public EnemyTest {
public:
    ShippedContent content;

    /// A shipped template placed at `at` (its body moved there too).
    static engine::GameObject& Make(const std::string& address, Vector2 at) {
        engine::GameObject* go = engine::AssetCatalog::Main().Instantiate(address);
        EXPECT_NE(go, nullptr) << address;
        if (!go) return engine::GameObject::Create("missing-" + address);
        go->transform().SetPosition(at);
        if (auto* body = go->GetComponent<engine::Rigidbody2D>()) body->SetPosition(at);
        return *go;
    }
};

}  // namespace enemies_test
