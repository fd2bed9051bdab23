#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationModule.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/JsonRecord.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/ImpulseManager.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteTable.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiModule.h"
#include "game/GameComponents.h"
#include "game/core/GameController.h"
#include "game/core/GamePlayScene.h"
#include "game/core/PlatformerCore.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameAssetManager.h"
#include "game/frame/GameFrame.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/TimeScaleArbiter.h"
#include "game/services/TrackingManager.h"

/// Runs the shipped level scene headless: the scene file, the normal mode's template with its
/// HUD and panels, and the first level of a two-level list, up to the end of the opening.
class LevelSceneFixture : public ::testing::Test {
protected:
    static std::string SourceDir() {
        if (const char* root = std::getenv("GAME_SOURCE_DIR")) return root;
        return ".";
    }
    static std::string Hud() { return "level-root/mode-normal/canvas/"; }

    void SetUp() override {
        engine::UiModule::RegisterComponents();
        engine::AudioModule::RegisterComponents();
        engine::AnimationModule::RegisterComponents();
        game::GameFrame::RegisterComponents();
        engine::RenderModule::RegisterComponents();
        engine::Physics2D::RegisterComponents();
        game::PlatformerCore::RegisterComponents();
        // Shipped levels and prefabs also name the level objects.
        game::GameComponents::RegisterAll();
        // As the executable does: levels name their physics layers.
        ASSERT_TRUE(engine::Physics2D::LoadLayerConfig(SourceDir() + "/content/config/layers.json"));
        ASSERT_TRUE(engine::AssetCatalog::Main().Load(SourceDir() + "/content/catalog.json"));
        ASSERT_TRUE(engine::SpriteTable::LoadFile(SourceDir() + "/content/sprites.json"));
        m_contentRoot = engine::AnimationAssets::contentRoot();
        engine::AnimationAssets::SetContentRoot(SourceDir() + "/content");
        game::MainModel::configLoaded = true;
        // The pause button shows from the first level on here.
        game::RemoteConfig::levelShowButtonPause = 0;
        m_keep = &engine::GameObject::Create("kept");
        engine::Engine::DontDestroyOnLoad(*m_keep);
        m_keep->AddComponent<game::LevelConfig>()->levels = {"forest-1", "forest-2", "forest-boss-1"};
    }

    void TearDown() override {
        if (m_keep) engine::DestroyImmediate(m_keep);
        engine::AnimationAssets::SetContentRoot(m_contentRoot);
    }

    /// Loads the level scene and runs it until the opening has finished.
    bool OpenLevel() {
        if (!engine::SceneLoader::LoadSceneNow("Level")) return false;
        return WaitForReady();
    }

    bool WaitForReady() {
        for (int frame = 0; frame < 900; ++frame) {
            harness.Frames(1);
            game::GamePlayScene* played = scene();
            if (played && played->ready()) return true;
        }
        ADD_FAILURE() << "the level did not open:\n" << LogText();
        return false;
    }

    /// As the running game has it: the camera rig moving the view and the canvases following the
    /// camera (render and UI modules), keys and clicks reaching the level (input module), and the
    /// shipped game configuration (weapons, teams) for the player and the swap buttons.
    void PlayAsTheGameDoes() {
        engine::RenderModule::Install();
        engine::UiModule::Install();
        engine::InputModule::Install();
        std::string text;
        ASSERT_TRUE(engine::File::ReadAll(SourceDir() + "/content/config/game-config.json", text));
        ASSERT_TRUE(
            engine::JsonRecord::FromText(text, m_keep->AddComponent<game::ConfigLoader>()->games, "game-config.json"));
    }

    /// The scene loader of the running game, for tests that leave the level (it reports that
    /// it found no start-up configuration in the test).
    void AddSceneLoader() { m_keep->AddComponent<game::GameAssetManager>(); }

    /// After the level was left with Restart: runs until the next level scene is open.
    bool WaitForLevelAgain() {
        engine::Ref<game::GamePlayScene> before(*scene());
        for (int frame = 0; frame < 900; ++frame) {
            harness.Frames(1);
            game::GamePlayScene* played = scene();
            if (!before.Get() && played && played->ready()) return true;
        }
        ADD_FAILURE() << "the level did not open again:\n" << LogText();
        return false;
    }

public:
    game::GamePlayScene* scene() const { return engine::GameObject::FindObjectOfType<game::GamePlayScene>(); }
    engine::GameObject* listener() const { return m_keep; }

protected:
    std::string LogText() const {
        std::string text;
        for (const auto& entry : log.Entries()) text += entry.message + "\n";
        return text;
    }

    engine::Harness harness;
    engine::LogCapture log;
    engine::GameObject* m_keep = nullptr;
    std::string m_contentRoot;
};

#define EXPECT_NO_ERRORS()                                              \
    for (const auto& entry : log.Entries()) {                           \
        EXPECT_NE(entry.type, engine::LogType::Error) << entry.message; \
    }
