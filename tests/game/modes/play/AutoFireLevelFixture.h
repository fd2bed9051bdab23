#pragma once

#include <string>

#include "ChallengeLevelFixture.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/play/AutoFireScene.h"
#include "game/services/GameServices.h"

/// A shipped auto-fire room played headless in the shipped level scene: the mode's template (its
/// scene, camera, HUD, reels, supply station and revive offer), the shipped auto-fire and game
/// configuration, a run of the first world started as the home screen starts it, the analytics
/// catalogue hooked to the hubs as the executable does, and the ad stand-in recording.
class AutoFireLevelFixture : public ChallengeLevelFixture {
protected:
    void SetUp() override {
        ChallengeLevelFixture::SetUp();
        game::AutoFireConfig config;
        ReadConfig("auto-fire.json", config);
        game::AutoFireModel::InitConfig(config);
        game::GameServices::ConnectFrame();
        game::MainModel::modePlaying = game::ModeType::AutoFire;
        game::MainModel::fromHome = true;
        game::AutoFireController::PlayMode(0);
    }

    void TearDown() override {
        game::AutoFireModel::ResetState();
        ChallengeLevelFixture::TearDown();
    }

public:
    static std::string Room(const std::string& path) { return "level-manager/level-auto-fire-" + path + "/"; }
    static std::string Hud() { return "level-root/mode-auto-fire/canvas/"; }

    game::AutoFireScene* autoFire() const { return engine::GameObject::FindObjectOfType<game::AutoFireScene>(); }
    bool Shown(const std::string& hudPath) const {
        engine::GameObject* object = Find(Hud() + hudPath);
        return object && object->activeInHierarchy();
    }
};
