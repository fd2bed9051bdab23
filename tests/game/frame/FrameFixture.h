#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/JsonRecord.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/File.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/testing/Harness.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/TimeScaleArbiter.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/autofire/AutoFireModel.h"

namespace game_tests {

/// 2026-01-01 00:00:00 UTC.
constexpr int64_t START_UNIX_MS = 1767225600000;
constexpr int64_t START_UNIX_S = START_UNIX_MS / 1000;
constexpr int64_t MS_PER_HOUR = 3'600'000;
constexpr int64_t MS_PER_DAY = 24 * MS_PER_HOUR;

/// The text of a file under content/config of the source tree.
inline std::string ContentText(const std::string& name) {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    std::string text;
    if (!root || !engine::File::ReadAll(std::string(root) + "/content/config/" + name, text)) {
        ADD_FAILURE() << "cannot read content/config/" << name << " (GAME_SOURCE_DIR unset?)";
    }
    return text;
}

/// A content record read with no problem reported.
template <class T>
T ContentRecord(const std::string& name) {
    engine::LogCapture log;
    T record;
    EXPECT_TRUE(engine::JsonRecord::FromText(ContentText(name), record, name));
    EXPECT_EQ(log.Count(engine::LogType::Warning) + log.Count(engine::LogType::Error), 0)
        << name << " reported problems";
    return record;
}

/// A headless engine at a fixed clock (every static at its start state: tests/support/StaticsBootstrap.cpp).
/// Log lines are captured (and kept off stderr).
class FrameFixture : public ::testing::Test {
protected:
    explicit FrameFixture(int tzOffsetSeconds = 0) : m_tzOffsetSeconds(tzOffsetSeconds) {}

    void SetUp() override {
        engine::Harness::Options options;
        options.clockUnixMs = START_UNIX_MS;
        options.tzOffsetSeconds = m_tzOffsetSeconds;
        m_harness = std::make_unique<engine::Harness>(options);
    }

    void TearDown() override { m_harness.reset(); }

    /// The models as a new process of the app has them, for a test that restarts it (the test
    /// bootstrap resets them, and every other static, before and after each test).
    static void ResetModels() {
        game::MainModel::ResetState();
        game::AutoFireModel::ResetState();
        game::RemoteConfig::ResetDefaults();
        game::AutoFireController::OnNewBoosterCollectedDisplay.Clear();
        game::TimeScaleArbiter::Reset();
    }

    /// Start-up of the saved model with the shipped store and pet texts.
    static void LoadShippedConfig() {
        game::MainModel::LoadConfig(ContentText("store.json"), ContentText("pets.json"));
    }

    /// A configuration holder filled from the shipped content.
    static game::ConfigLoader& MakeConfigLoader() {
        auto& object = engine::GameObject::Create("config-loader");
        auto* loader = object.AddComponent<game::ConfigLoader>();
        engine::JsonRecord::FromText(ContentText("game-config.json"), loader->games, "game-config.json");
        engine::JsonRecord::FromText(ContentText("challenge.json"), loader->challenges, "challenge.json");
        engine::JsonRecord::FromText(ContentText("daily-reward.json"), loader->dailyReaward, "daily-reward.json");
        engine::JsonRecord::FromText(ContentText("weapon-order.json"), loader->weaponOrder, "weapon-order.json");
        return *loader;
    }

    /// A level list holding `levels`.
    static game::LevelConfig& MakeLevelConfig(std::vector<std::string> levels) {
        auto& object = engine::GameObject::Create("level-config");
        auto* config = object.AddComponent<game::LevelConfig>();
        config->levels = std::move(levels);
        return *config;
    }

    /// Moves the fixed wall clock by `ms` (negative: set back), keeping the time zone.
    static void AdvanceClockMs(int64_t ms) { engine::Clock::AdvanceMs(ms); }
    /// Sets the fixed clock to an instant and a time zone.
    static void SetClock(int64_t unixMs, int tzOffsetSeconds) { engine::Clock::SetFixed(unixMs, tzOffsetSeconds); }

    engine::LogCapture m_log;
    int m_tzOffsetSeconds = 0;
    std::unique_ptr<engine::Harness> m_harness;
};

}  // namespace game_tests
