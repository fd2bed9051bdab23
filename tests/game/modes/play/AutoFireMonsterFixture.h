#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../../enemies/ShippedMonsterTest.h"
#include "engine/assets/JsonRecord.h"
#include "engine/platform/File.h"
#include "game/frame/MainModel.h"
#include "game/modes/autofire/AutoFireConfig.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/autofire/AutoFireModel.h"

/// The auto-fire monsters on real physics: the shipped content and auto-fire configuration, a
/// run in the mode at a chosen world and room, a player that is hurt-immune for no time (each
/// hit counts), and the monsters' camera announcements recorded.
class AutoFireMonsterFixture : public enemies_test::ShippedMonsterTest {
public:
    struct Hurt {
        std::string source;
        std::string name;
        int hp = 0;
    };

    AutoFireMonsterFixture() {
        std::string text;
        EXPECT_TRUE(engine::File::ReadAll(SourceDir() + "/content/config/auto-fire.json", text));
        game::AutoFireConfig config;
        EXPECT_TRUE(engine::JsonRecord::FromText(text, config, "auto-fire.json"));
        game::AutoFireModel::InitConfig(config);
        game::MainModel::modePlaying = game::ModeType::AutoFire;
        m_addToken = game::AutoFireController::onAddMonsterToCameraTargetListEvent.AddCallback(
            &m_recorder,
            std::function<void(engine::Transform*)>([this](engine::Transform* t) { cameraAdds.push_back(t); }));
        m_removeToken = game::AutoFireController::onRemoveMonsterFromCameraTargetListEvent.AddCallback(
            &m_recorder,
            std::function<void(engine::Transform*)>([this](engine::Transform* t) { cameraRemoves.push_back(t); }));
    }
    // The lists go with the fixture, before the monsters that announce themselves at teardown.
    ~AutoFireMonsterFixture() override {
        game::AutoFireController::onAddMonsterToCameraTargetListEvent.RemoveCallback(m_addToken);
        game::AutoFireController::onRemoveMonsterFromCameraTargetListEvent.RemoveCallback(m_removeToken);
        game::AutoFireModel::ResetState();
    }

    static void AtRoom(int world, int room) {
        game::AutoFireModel::currentWorldIndex = world;
        game::AutoFireModel::currentLevelIndex = room;
    }

    /// The player standing at `at` (its box above its feet, on the player layer), every hit
    /// counting.
    game::Player& Target(engine::Vector2 at) {
        game::Player& player = Hero(at);
        player.m_immortalTime = 0.0f;
        player.gameObject().layer = PLAYER_LAYER;
        if (auto* box = player.GetComponent<engine::BoxCollider2D>()) box->SetOffset({0.0f, 0.65f});
        return player;
    }
    static constexpr int PLAYER_LAYER = 9;

    /// Every player hurt reported so far: damage source, in-level name and damage.
    static std::vector<Hurt> Hurts() {
        std::vector<Hurt> out;
        for (const auto& entry : game::analytics::QELTTracking::Core()->Queue()) {
            const game::analytics::QELTMap& record = entry->AsMap();
            if (record.Find("event_name")->AsString() != "PLAYER_HURT") continue;
            const game::analytics::QELTMap& params = record.Find("params")->AsMap();
            out.push_back({params.Find("feature_name")->AsString(), params.Find("str_value")->AsString(),
                           static_cast<int>(params.Find("hp")->AsInt())});
        }
        return out;
    }

    /// Runs frames until `done` or `seconds` of game time have passed; true when done.
    template <class F>
    bool RunUntil(float seconds, F done) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    std::vector<engine::Transform*> cameraAdds;
    std::vector<engine::Transform*> cameraRemoves;

private:
    int m_recorder = 0;
    int m_addToken = 0;
    int m_removeToken = 0;
};
