#pragma once

#include <string>
#include <vector>

#include "EnemyTestSupport.h"
#include "engine/anim/AnimationModule.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteTable.h"
#include "game/GameComponents.h"

namespace enemies_test {

/// The enemy test bed with the shipped content loaded: every component, the layers, the looks and
/// the catalog, so a test can place a shipped monster by its address.
class ShippedMonsterTest : public EnemyTest {
public:
    ShippedMonsterTest() {
        engine::RenderModule::RegisterComponents();
        engine::AnimationModule::RegisterComponents();
        engine::Physics2D::RegisterComponents();
        game::GameComponents::RegisterAll();
        engine::Physics2D::LoadLayerConfig(SourceDir() + "/content/config/layers.json");
        engine::SpriteTable::LoadFile(SourceDir() + "/content/sprites.json");
        EXPECT_TRUE(engine::AssetCatalog::Main().Load(SourceDir() + "/content/catalog.json"));
    }
    ~ShippedMonsterTest() override {
        game::GameController::quitEvent.Invoke(game::QuitGameReason::Back);
        engine::AssetCatalog::Main().Clear();
        engine::SpriteTable::Clear();
    }

    /// A copy of the shipped template `address` at `at`, its body placed there too.
    static engine::GameObject& Place(const std::string& address, Vector2 at) {
        engine::GameObject* go = engine::AssetCatalog::Main().Instantiate(address);
        EXPECT_NE(go, nullptr) << address;
        if (!go) return engine::GameObject::Create("missing-" + address);
        go->transform().SetPosition(at);
        if (auto* body = go->GetComponent<engine::Rigidbody2D>()) body->SetPosition(at);
        return *go;
    }

    /// Live objects tagged `tag` that carry a T.
    template <class T>
    static std::vector<T*> Live(const std::string& tag) {
        std::vector<T*> out;
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(tag))
            if (auto* c = go->GetComponent<T>(); c && go->activeInHierarchy()) out.push_back(c);
        return out;
    }
};

}  // namespace enemies_test
