#pragma once

#include <string>
#include <vector>

#include "EnemyTestSupport.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteTable.h"
#include "game/core/ExplosionEffect.h"

namespace enemies_test {

/// Flyers from the shipped prefabs, in a level object (their drops need a parent), with a player
/// whose every hurt counts (no invulnerability window between hits) and the camera shakes heard.
class FlyerTest : public ShippedContentTest {
public:
    FlyerTest() {
        m_level = &engine::GameObject::Create("level");
        On(game::GameController::shakeCameraCustomLoopEvent,
           [this](float, float) { shakes.push_back(engine::Time::time); });
        On(game::GameController::updateHealthEvent, [this](float, bool) { hurtTimes.push_back(engine::Time::time); });
    }
    /// Times of the camera shakes and of the player's hurts.
    std::vector<float> shakes;
    std::vector<float> hurtTimes;

    /// A shipped flyer at `at` under the level; `path` replaces its path before it starts.
    template <class T>
    T& Spawn(const std::string& prefab, Vector2 at, std::vector<Vector3> path = {}) {
        engine::GameObject* go = engine::AssetCatalog::Main().Instantiate(prefab, &m_level->transform());
        EXPECT_NE(go, nullptr) << prefab;
        go->transform().SetPosition(at);
        T* flyer = go->GetComponent<T>();
        EXPECT_NE(flyer, nullptr) << prefab;
        if constexpr (requires { flyer->m_path; }) flyer->m_path = std::move(path);
        return *flyer;
    }

    /// A player on the player layer whom every hit reaches.
    game::Player& Hero(Vector2 at) {
        game::Player& player = EnemyTest::Hero(at);
        player.gameObject().layer = PLAYER_LAYER;
        player.m_immortalTime = 0.0f;
        // After a hit the player would leave the monsters' reach for a second.
        player.m_layerIgnoreHurt = "player";
        return player;
    }

    static engine::GameObject* Part(const engine::Component& flyer, const std::string& path) {
        engine::Transform* part = flyer.transform().Find(path);
        return part ? &part->gameObject() : nullptr;
    }

    static std::string Animation(const game::ObjectBase& monster) {
        return monster.spine ? monster.spine->animationName() : std::string();
    }

    template <class T>
    static int Count() {
        int n = 0;
        for (T* t : engine::GameObject::FindObjectsOfType<T>())
            if (t->gameObject().activeInHierarchy()) ++n;
        return n;
    }

    /// Level coins dropped by item droppers.
    static int Items() { return static_cast<int>(engine::GameObject::FindGameObjectsWithTag("coin").size()); }

    static constexpr int PLAYER_LAYER = 9;

private:
    engine::GameObject* m_level = nullptr;
};

}  // namespace enemies_test
