#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "game/core/GameController.h"
#include "game/core/GamePlayScene.h"
#include "game/core/Player.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/services/TrackingManager.h"

namespace objects_test {

using engine::Vector2;
using engine::Vector3;
using game::QuitGameReason;
using game::TargetType;

/// Stands in for the walking follower monster of the enemies, which level objects know by its
/// component's name.
class ObjectMonsterFollow final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectMonsterFollow)
};

/// What the gameplay hub carried while a test ran.
struct HubLog {
    std::vector<std::pair<std::string, bool>> triggers;
    std::vector<int> keyCounts;
    std::vector<std::pair<Vector2, Vector2>> doorWins;
    std::vector<std::pair<Vector2, Vector2>> finishes;
    std::vector<int> coins;
    std::vector<TargetType> targets;
    std::vector<float> health;
    int playerWins = 0;
    int helicopterWins = 0;
    std::vector<std::string> tutorials;
    std::vector<int> treasureKeys;
    std::vector<bool> supply;
    std::vector<QuitGameReason> quits;
};

/// Real engine, real physics: one fixed step per 0.02 s frame, gravity off so bodies stay where
/// a test puts them. The hub's events are recorded through a listener object.
class ObjectTest : public ::testing::Test {
public:
    ObjectTest() {
        engine::Physics2D::Install();
        engine::Physics2D::gravity = {0.0f, 0.0f};
        engine::AnimationAssets::SetContentRoot(SourceDir() + "/content");
        m_listener = &engine::GameObject::Create("hub-listener");
        Listen();
    }

    engine::Harness harness{engine::Harness::Options{.frameSeconds = 0.02f}};
    HubLog hub;

    template <class... A>
    void On(engine::Event<A...>& event, std::type_identity_t<std::function<void(A...)>> handler) {
        event.AddCallback(m_listener, std::move(handler));
    }

    /// A player body: tagged "Player", a Player, a dynamic body and a solid box.
    static game::Player& PlacePlayer(Vector2 at, const std::string& name = "player") {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.tag = "Player";
        go.transform().SetPosition(at);
        go.AddComponent<engine::Rigidbody2D>();
        go.AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 1.3f});
        return *go.AddComponent<game::Player>();
    }

    /// A dynamic body with a solid box and a tag (a box, a monster, a bullet).
    static engine::GameObject& PlaceBody(const std::string& name, const std::string& tag, Vector2 at,
                                         Vector2 size = {1, 1}) {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.tag = tag;
        go.transform().SetPosition(at);
        go.AddComponent<engine::Rigidbody2D>();
        go.AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go;
    }

    /// A static zone: an object with a trigger box.
    static engine::GameObject& Zone(const std::string& name, Vector2 at, Vector2 size = {2, 2},
                                    engine::Transform* parent = nullptr) {
        engine::GameObject& go = engine::GameObject::Create(name, parent);
        go.transform().SetPosition(at);
        auto* box = go.AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return go;
    }

    /// Moves a body to a point; its contacts change at the next fixed step.
    static void MoveTo(engine::GameObject& go, Vector2 at) {
        if (auto* body = go.GetComponent<engine::Rigidbody2D>()) body->SetPosition(at);
        go.transform().SetPosition(at);
    }

    /// The source tree (the test runner sets it; else the folder this file was compiled in).
    static std::string SourceDir() {
        if (const char* root = std::getenv("GAME_SOURCE_DIR")) return root;
        const std::string self = __FILE__;
        const std::string tail = "/tests/game/objects/ObjectTestSupport.h";
        return self.size() > tail.size() ? self.substr(0, self.size() - tail.size()) : ".";
    }

    /// A skeleton of the content's skeletons on a new child of `parent`.
    static engine::SkeletonAnimation& Spine(engine::GameObject& parent, const std::string& data) {
        engine::GameObject& go = engine::GameObject::Create(parent.name + "-spine", &parent.transform());
        auto* spine = go.AddComponent<engine::SkeletonAnimation>();
        spine->m_skeletonDataName = data;
        spine->Initialize();
        return *spine;
    }

    void Frames(int n) { harness.Frames(n); }
    void Step(double seconds) { harness.Step(seconds); }

private:
    void Listen() {
        using game::GameController;
        On(GameController::triggerEvent, [this](const std::string& k, bool s) { hub.triggers.emplace_back(k, s); });
        On(GameController::keyPickupEvent, [this](int n) { hub.keyCounts.push_back(n); });
        On(GameController::onDoorWinEvent, [this](Vector2 a, Vector2 b) { hub.doorWins.emplace_back(a, b); });
        On(GameController::finishEvent, [this](Vector2 a, Vector2 b) { hub.finishes.emplace_back(a, b); });
        On(GameController::updateCoinAnimaEvent, [this](int c) { hub.coins.push_back(c); });
        On(GameController::updateTargetEvent, [this](TargetType t) { hub.targets.push_back(t); });
        On(GameController::updateHealthEvent, [this](float h, bool) { hub.health.push_back(h); });
        On(GameController::playerWinEvent, [this] { ++hub.playerWins; });
        On(GameController::onHelicopterWinEvent, [this] { ++hub.helicopterWins; });
        On(GameController::showTutorialEvent, [this](const std::string& t) { hub.tutorials.push_back(t); });
        On(GameController::updateTreasureKeyEvent,
           [this](int n, std::optional<Vector3>, int) { hub.treasureKeys.push_back(n); });
        On(GameController::showPopupSupplyStation, [this](bool s) { hub.supply.push_back(s); });
        On(GameController::quitEvent, [this](QuitGameReason r) { hub.quits.push_back(r); });
    }

    engine::GameObject* m_listener = nullptr;
};

}  // namespace objects_test
