#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/anim/AnimationModule.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/audio/AudioModule.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "game/GameComponents.h"

namespace game_tests {

/// Registers every component the shipped scene templates name: the engine's UI, audio,
/// animation, render and physics components and the game's components and animator state
/// behaviours of every folder (frame and start-up, core, level objects, home, services, ...).
inline void RegisterGameComponents() {
    engine::UiModule::RegisterComponents();
    engine::AudioModule::RegisterComponents();
    engine::AnimationModule::RegisterComponents();
    engine::RenderModule::RegisterComponents();
    engine::Physics2D::RegisterComponents();
    game::GameComponents::RegisterAll();
}

/// Loads the tables shipped prefabs and levels read: the physics layers (levels name them), the
/// content catalog and the sound table. A fatal test failure when one does not load.
inline void LoadShippedTables() {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    ASSERT_NE(root, nullptr) << "run through ctest";
    const std::string content = std::string(root) + "/content";
    ASSERT_TRUE(engine::Physics2D::LoadLayerConfig(content + "/config/layers.json"));
    ASSERT_TRUE(engine::AssetCatalog::Main().Load(content + "/catalog.json"));
    ASSERT_TRUE(engine::AudioClipTable::Main().Load(content + "/audio.json"));
}

}  // namespace game_tests
