/*
 * Builds the world that tests of the vehicles ride in, on top of the shipped player's ground.
 * Construction loads the shipped game configuration into a loader, creates a virtual camera and
 * then subscribes to the motorbike and helicopter hubs. From there, events raised on either hub
 * append a label to one shared list, so a test can compare the whole order of events at once.
 * Flight times go to a list of their own.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/JsonRecord.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/render/VirtualCamera.h"
#include "game/frame/ConfigLoader.h"
#include "game/modes/helicopter/HelicopterController.h"
#include "game/modes/moto/MotoController.h"
#include "game/objects/ShippedPlayerSupport.h"

namespace vehicles_test {

using engine::Vector2;
using engine::Vector3;

/// The shipped vehicles on the engine's physics: the ground of the shipped player's tests, the
/// weapons of the shipped configuration, a virtual camera, and the vehicle hubs' moments in the
/// order they came.
class VehicleTest : public objects_test::ShippedPlayerTest {
public:
    VehicleTest() {
        auto& holder = engine::GameObject::Create("config-loader");
        auto* loader = holder.AddComponent<game::ConfigLoader>();
        std::ifstream in(SourceDir() + "/content/config/game-config.json");
        std::stringstream text;
        text << in.rdbuf();
        engine::JsonRecord::FromText(text.str(), loader->games, "game-config.json");
        camera = engine::GameObject::Create("player-camera").AddComponent<engine::VirtualCamera>();
        camera->SetFollowOffset({0.0f, 0.8f, 0.0f});
        Record(game::MotoController::onBeginEvent, "begin");
        Record(game::MotoController::onCompletedEvent, "completed");
        Record(game::MotoController::onFailedEvent, "failed");
        Record(game::MotoController::onFinishEvent, "finish");
        Record(game::MotoController::onKillMonsterEvent, "kill-monster");
        Record(game::MotoController::onKillBulletEvent, "kill-bullet");
        Record(game::MotoController::onStopAllMonsterEvent, "stop-monster");
        // Both hubs have a begin and a finish event. The helicopter's are recorded as "door" and
        // "arrived", so that they stay distinct from the motorbike's "begin" and "finish" in the
        // shared list.
        Record(game::HelicopterController::onInitHelicopterEvent, "init");
        Record(game::HelicopterController::onBeginEvent, "door");
        Record(game::HelicopterController::onReadyEvent, "ready");
        Record(game::HelicopterController::onFinishEvent, "arrived");
        On(game::HelicopterController::onUpdateTimePlayEvent, [this](float time) { shownTimes.push_back(time); });
    }
    // The static instance outlives the fixture, so it is cleared here to keep this test's loader
    // out of the next test.
    ~VehicleTest() override { game::ConfigLoader::instance.Reset(); }

    /// A platform to ride under or land on, its top at `top`: "wood" and "cloud" are one-way.
    static engine::GameObject& Platform(const std::string& tag, Vector2 centre, float top) {
        auto& object = engine::GameObject::Create("platform-" + tag);
        object.tag = tag;
        object.layer = engine::Layers::NameToLayer("ground");
        // The box is 0.4 high and centred on the object, so its centre lies 0.2 below the top: a
        // top of 1.0 puts the centre at 0.8.
        object.transform().SetPosition({centre.x, top - 0.2f, 0});
        auto* box = object.AddComponent<engine::BoxCollider2D>();
        box->SetSize({3, 0.4f});
        if (tag != "ground") {
            box->SetUsedByEffector(true);
            object.AddComponent<engine::PlatformEffector2D>();
        }
        return object;
    }

    static void SetAnimatorBool(const engine::Component& owner, const char* name, bool value) {
        if (auto* animator = owner.GetComponent<engine::Animator>()) animator->SetBool(name, value);
    }
    static bool AnimatorBool(const engine::Component& owner, const char* name) {
        // False also means that the owner has no animator, so a test expecting false should know
        // that one is there.
        const auto* animator = owner.GetComponent<engine::Animator>();
        return animator && animator->GetBool(name);
    }

    engine::VirtualCamera* camera = nullptr;
    /// The vehicle hubs' moments, in order.
    std::vector<std::string> moments;
    /// Flight times the helicopter showed.
    std::vector<float> shownTimes;

private:
    void Record(engine::Event<>& event, const char* name) {
        // The callback keeps the bare pointer, so the name must outlive the subscription; the
        // constructor passes string literals.
        On(event, [this, name] { moments.push_back(name); });
    }
};

}  // namespace vehicles_test
