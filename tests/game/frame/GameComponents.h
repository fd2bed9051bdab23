#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/anim/AnimationModule.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/JsonRecord.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/File.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "game/GameComponents.h"
#include "game/frame/ConfigLoader.h"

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

/// The world a test of shipped prefabs and levels starts from: every component they name
/// registered, physics installed and the shipped tables loaded (a fatal test failure when one
/// does not load).
inline void InstallShippedWorld() {
    RegisterGameComponents();
    engine::Physics2D::Install();
    ASSERT_NO_FATAL_FAILURE(LoadShippedTables());
}

/// Makes the "config" object whose ConfigLoader holds the shipped game records (weapons, skins,
/// ...: content/config/game-config.json) and points `loader` at it. A fatal test failure when
/// they do not load.
inline void MakeShippedConfig(game::ConfigLoader*& loader) {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    ASSERT_NE(root, nullptr) << "run through ctest";
    loader = engine::GameObject::Create("config").AddComponent<game::ConfigLoader>();
    std::string text;
    ASSERT_TRUE(engine::File::ReadAll(std::string(root) + "/content/config/game-config.json", text));
    ASSERT_TRUE(engine::JsonRecord::FromText(text, loader->games, "game-config.json"));
}

}  // namespace game_tests
