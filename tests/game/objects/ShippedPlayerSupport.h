#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ObjectTestSupport.h"
#include "engine/anim/AnimationModule.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Layers.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/UiModule.h"
#include "game/GameComponents.h"
#include "game/core/CharacterController2D.h"
#include "game/core/PlatformerCore.h"
#include "game/frame/SoundManager.h"

namespace objects_test {

/// The shipped content on the engine's real physics, with gravity: the layer table, the catalog's
/// prefabs, the looks, the clip table and a sound service, a long ground and the shipped player.
class ShippedPlayerTest : public ObjectTest {
public:
    /// Top of the ground.
    static constexpr float GROUND_TOP = 0.0f;

    ShippedPlayerTest() {
        engine::Physics2D::gravity = {0.0f, -9.81f};
        engine::UiModule::RegisterComponents();
        engine::RenderModule::RegisterComponents();
        engine::AnimationModule::RegisterComponents();
        engine::Physics2D::RegisterComponents();
        game::GameComponents::RegisterAll();
        // The player's animator names the state behaviour the core registers.
        game::PlatformerCore::RegisterComponents();
        const std::string root = SourceDir();
        EXPECT_TRUE(engine::Physics2D::LoadLayerConfig(root + "/content/config/layers.json"));
        EXPECT_TRUE(engine::AssetCatalog::Main().Load(root + "/content/catalog.json"));
        engine::SpriteTable::LoadFile(root + "/content/sprites.json");
        engine::AudioModule::Install(std::make_shared<engine::NullAudioBackend>());
        EXPECT_TRUE(engine::AudioClipTable::Main().Load(root + "/content/audio.json"));
        engine::GameObject::Create("sound-manager").AddComponent<game::SoundManager>();
        game::MainModel::maxHealth = 100;
        game::MainModel::health = 100;

        auto& ground = engine::GameObject::Create("ground");
        ground.tag = "ground";
        ground.layer = engine::Layers::NameToLayer("ground");
        ground.transform().SetPosition({0, GROUND_TOP - 0.5f});
        ground.AddComponent<engine::BoxCollider2D>()->SetSize({200, 1});
    }

    /// A prefab of the catalog at `at`.
    static engine::GameObject& Place(const std::string& address, Vector2 at) {
        std::string error;
        engine::GameObject* made = engine::AssetCatalog::Main().Instantiate(address, nullptr, &error);
        EXPECT_NE(made, nullptr) << address << ": " << error;
        made->transform().SetPosition({at.x, at.y, 0});
        engine::Physics2D::SyncTransforms();
        return *made;
    }

    /// The shipped player standing at `x` on the ground, its first frames run.
    game::Player& SpawnPlayer(float x) {
        engine::GameObject& made = Place("player", {x, GROUND_TOP + 0.7f});
        game::Player& player = *made.GetComponent<game::Player>();
        Step(0.3);
        return player;
    }

    /// Teleports the player's body; contacts change at the next fixed step.
    static void Put(game::Player& player, Vector2 at) {
        MoveTo(player.gameObject(), at);
        if (auto* body = player.GetComponent<engine::Rigidbody2D>()) body->SetVelocity(Vector2::zero());
    }

    /// The clips playing now, by name.
    static std::vector<std::string> PlayingClips() {
        std::vector<std::string> names;
        for (auto* source : engine::GameObject::FindObjectsOfType<engine::AudioSource>()) {
            if (source->isPlaying() && source->clip) names.push_back(source->clip->name);
        }
        return names;
    }
    /// The source playing `clip`, if one does.
    static engine::AudioSource* Playing(const std::string& clip) {
        for (auto* source : engine::GameObject::FindObjectsOfType<engine::AudioSource>()) {
            if (source->isPlaying() && source->clip && source->clip->name == clip) return source;
        }
        return nullptr;
    }
};

}  // namespace objects_test
