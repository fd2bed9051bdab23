#pragma once

#include <string>

#include "ObjectTestSupport.h"
#include "engine/anim/AnimationModule.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/JsonRecord.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Layers.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/platform/File.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/UiModule.h"
#include "game/GameComponents.h"
#include "game/core/PlatformerCore.h"
#include "game/frame/ConfigLoader.h"

namespace objects_test {

/// The object test bed with the shipped content and gravity: every component registered, the
/// layers, sprites, sounds, catalog and weapon records loaded, the audio service, a level
/// holder with its effect layer, a ground, and the shipped player made from its prefab.
class RealPlayerTest : public ObjectTest {
public:
    static constexpr float GROUND_TOP = -1.5f;

    RealPlayerTest() {
        engine::Physics2D::gravity = {0.0f, -9.81f};
        engine::UiModule::RegisterComponents();
        engine::AudioModule::RegisterComponents();
        engine::RenderModule::RegisterComponents();
        engine::AnimationModule::RegisterComponents();
        engine::Physics2D::RegisterComponents();
        game::GameComponents::RegisterAll();
        // The player's animator names the core's state behaviour.
        game::PlatformerCore::RegisterComponents();
        const std::string root = SourceDir();
        EXPECT_TRUE(engine::Physics2D::LoadLayerConfig(root + "/content/config/layers.json"));
        EXPECT_TRUE(engine::SpriteTable::LoadFile(root + "/content/sprites.json"));
        EXPECT_TRUE(engine::AudioClipTable::Main().Load(root + "/content/audio.json"));
        EXPECT_TRUE(engine::AssetCatalog::Main().Load(root + "/content/catalog.json"));
        auto& holder = engine::GameObject::Create("config");
        config = holder.AddComponent<game::ConfigLoader>();
        std::string text;
        EXPECT_TRUE(engine::File::ReadAll(root + "/content/config/game-config.json", text));
        EXPECT_TRUE(engine::JsonRecord::FromText(text, config->games, "game-config.json"));
        engine::AssetCatalog::Main().Instantiate("sound-manager");
        level = &engine::GameObject::Create("level");
        effects = &engine::GameObject::Create("effects", &level->transform());
        effects->tag = "effect";
        ground = &Wall("ground", {0, GROUND_TOP - 0.5f}, {80, 1});
    }

    /// A static box on the ground layer.
    engine::GameObject& Wall(const std::string& name, Vector2 at, Vector2 size) {
        engine::GameObject& go = engine::GameObject::Create(name, &level->transform());
        go.tag = "ground";
        go.layer = engine::Layers::NameToLayer("ground");
        go.transform().SetPosition(at);
        go.AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go;
    }

    /// The shipped player standing on the ground at x, settled.
    game::Player& SpawnPlayer(float x) {
        engine::GameObject* made = engine::AssetCatalog::Main().Instantiate("player", &level->transform());
        EXPECT_NE(made, nullptr);
        made->transform().SetPosition({x, GROUND_TOP + 0.7f, 0});
        engine::Physics2D::SyncTransforms();
        player = made->GetComponent<game::Player>();
        game::MainModel::currentPlayer = player;
        harness.Step(0.3);
        return *player;
    }

    /// A shipped template under the level, at `at`.
    engine::GameObject& Make(const std::string& address, Vector2 at) {
        engine::GameObject* go = engine::AssetCatalog::Main().Instantiate(address, &level->transform());
        EXPECT_NE(go, nullptr) << address;
        if (!go) return engine::GameObject::Create("missing-" + address);
        go->transform().SetPosition(at);
        if (auto* body = go->GetComponent<engine::Rigidbody2D>()) body->SetPosition(at);
        engine::Physics2D::SyncTransforms();
        return *go;
    }

    float PlayerX() const { return player->transform().position().x; }

    game::ConfigLoader* config = nullptr;
    engine::GameObject* level = nullptr;
    engine::GameObject* effects = nullptr;
    engine::GameObject* ground = nullptr;
    game::Player* player = nullptr;
};

}  // namespace objects_test
