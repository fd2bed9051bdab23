/*
 * Boots the game inside the calling process and plays a recorded input script through it one frame
 * at a time. Both constructors make a temporary data folder, reset the game's static state, build
 * the harness and end in Start, which loads the script, stores the settings, installs the engine
 * modules and game services and opens the loading scene last. A failure on that path leaves its
 * reason in m_error, so callers check ok() before running frames. After that, each frame is the
 * script's UI presses followed by one harness frame. Much of the state is process-wide, which is
 * why the destructor undoes it in a set order.
 */
#include "bench/levels/PlayedGame.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationModule.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/InputReplay.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiModule.h"
#include "game/GameComponents.h"
#include "game/analytics_kit/QELTTracking.h"
#include "game/core/GamePlayScene.h"
#include "game/frame/EncryptedBundleProvider.h"
#include "game/frame/GameFrame.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/services/GameServices.h"
#include "game/services/QELTBISetup.h"
#include "sdk/StandInSettings.h"
#include "sdk/ads/RewardedVideoOverlayView.h"

namespace bench_levels {

namespace {

constexpr int SCREEN_WIDTH = 1280;
constexpr int SCREEN_HEIGHT = 720;

std::string Content(const std::string& path) { return std::string(GAME_SOURCE_DIR) + "/content/" + path; }

/// The level's place in the shipped list, or -1.
int IndexOf(const std::string& level) {
    std::ifstream in(Content("config/levels.json"));
    // With exceptions turned off, a missing or malformed file gives a discarded value, which is
    // not an object and so ends as -1 below.
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    if (!list.is_object() || !list.contains("levels") || !list["levels"].is_array()) return -1;
    for (size_t i = 0; i < list["levels"].size(); ++i)
        if (list["levels"][i] == level) return static_cast<int>(i);
    return -1;
}

// The game's statics live across the runs of one program; each run starts them afresh.
void ResetGameStatics() {
    // Runs on both sides of a game, from the constructors and from the destructor, so neither the
    // previous run nor code that follows sees leftover state.
    game::MainModel::ResetState();
    game::RemoteConfig::ResetDefaults();
    game::analytics::QELTTracking::ResetStatics();
    sdk::StandInSettings::Reset();
    engine::AssetCatalog::Main().Clear();
    engine::SpriteTable::Clear();
}

}  // namespace

PlayedGame::PlayedGame(const std::string& level) {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-levels-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string, and pattern holds the real
    // folder name only after the call succeeds. Otherwise m_dataDir stays empty.
    if (mkdtemp(pattern.data())) m_dataDir = pattern;
    ResetGameStatics();
    m_harness = std::make_unique<engine::Harness>(engine::Harness::Options{.frameSeconds = FRAME_SECONDS});
    Boot(level);
}

PlayedGame::PlayedGame(const std::string& playthrough, int mapLevel) {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-levels-XXXXXX").string();
    if (mkdtemp(pattern.data())) m_dataDir = pattern;
    ResetGameStatics();
    m_harness = std::make_unique<engine::Harness>(engine::Harness::Options{.frameSeconds = FRAME_SECONDS});
    // Has to be set before Start, which reads it to decide whether to store FORCE_PLAY_BEGIN.
    // Unlike the other constructor, this one passes mapLevel on as given and does not look the
    // name up in the level list.
    m_fromHome = true;
    Start(playthrough, mapLevel);
}

// The order matters: the replay stops and the harness goes before the statics are cleared, and the
// tracking host, which carries the folder's path, is dropped before the folder is deleted. An
// empty m_dataDir means no folder was made, so nothing is removed.
PlayedGame::~PlayedGame() {
    engine::InputReplay::Stop();
    m_harness.reset();
    ResetGameStatics();
    game::analytics::QELTTracking::UseHost(std::nullopt);
    if (!m_dataDir.empty()) std::filesystem::remove_all(m_dataDir);
}

// What app/main.cpp does for `--headless --replay level-NAME.play.json` on a data folder that
// holds only the level before this one as the last finished.
void PlayedGame::Boot(const std::string& level) {
    const int index = IndexOf(level);
    if (index < 0) {
        m_error = "level '" + level + "' is not in the level list";
        return;
    }
    // The stored value is the index before the wanted level: the third entry has index 2 and
    // stores 1, while the first has index 0 and stores -1.
    Start(level, index - 1);
}

void PlayedGame::Start(const std::string& playthrough, int mapLevel) {
    engine::InputScript script;
    std::string error;
    // The script is loaded before anything is installed, so a missing playthrough returns with no
    // module or service set up.
    if (!engine::InputScript::LoadFile(Content("levels/level-" + playthrough + ".play.json"), script, error)) {
        m_error = "no playthrough: " + error;
        return;
    }
    engine::Application::SetDataPath(m_dataDir);
    // Written before the loading scene opens at the end of this method, so that the game starts
    // from these values.
    engine::SettingsStore::SetInt("map-level", mapLevel);
    // The stored value of the remote flag: the game opens on the home screen.
    if (m_fromHome) engine::SettingsStore::SetInt("FORCE_PLAY_BEGIN", 0);
    // The length and the seed are read here because the script is moved into the replay just
    // below. A script without a seed leaves the random state as it is.
    m_length = script.endFrame();
    if (script.seed) engine::Random::InitState(*script.seed);
    engine::InputReplay::Start(std::move(script));

    engine::UiModule::Install();
    engine::Physics2D::Install();
    engine::Physics2D::LoadLayerConfig(Content("config/layers.json"));
    engine::Device::screenWidth = SCREEN_WIDTH;
    engine::Device::screenHeight = SCREEN_HEIGHT;
    // The safe area spans the whole 1280 by 720 screen, so there are no insets.
    engine::Device::safeArea = {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    engine::AudioModule::Install();
    engine::SpriteTable::LoadFile(Content("sprites.json"));
    engine::AnimationAssets::SetContentRoot(Content(""));
    engine::AudioClipTable::Main().Load(Content("audio.json"));

    game::GameComponents::RegisterAll();
    game::GameFrame::ConnectServices();
    game::GameServices::ConnectFrame();
    engine::AnimationModule::RegisterComponents();
    // A failure here returns with the modules already installed and the replay started; the
    // destructor still stops the replay and clears the statics.
    if (!engine::AssetCatalog::Main().Load(Content("catalog.json"))) {
        m_error = "no content catalog";
        return;
    }
    game::EncryptedBundleProvider::Install();
    // The kit as the game configures it, its file writes left to a background worker that
    // the frame does not wait for.
    game::analytics::QELTHost host;
    host.dataDir = m_dataDir;
    host.platform = "Linux";
    host.appVersion = engine::Application::version;
    host.executor = [](std::function<void()>) {};
    host.uplink = std::make_shared<game::analytics::QELTUplink>();
    host.errors = std::make_shared<game::analytics::QELTErrorReporter>();
    game::analytics::QELTTracking::UseHost(host);
    game::analytics::QELTTracking::Init();
    game::QELTBISetup::Init();
    engine::GameObject& videoOverlay = engine::GameObject::Create("[Rewarded video]");
    videoOverlay.AddComponent<sdk::RewardedVideoOverlayView>();
    // The overlay is created ahead of the loading scene, so it is marked to outlive scene changes.
    engine::Engine::DontDestroyOnLoad(videoOverlay);
    // Kept last, since the scene relies on the modules, components and catalog set up above.
    if (!engine::SceneLoader::LoadSceneNow(game::MainController::LOADING_SCENE))
        m_error = "the loading scene did not open";
}

// Separate from Tick so that a caller can time the engine frame without the presses. Call it once
// before each Tick; Tick on its own does not deliver them.
void PlayedGame::PressesBeforeFrame() {
    for (const std::string& path : engine::InputReplay::UiPressesBeforeNextFrame()) engine::EventSystem::Press(path);
}

void PlayedGame::Tick() {
    m_harness->Frames(1);
    // With BENCH_DRAW_LIST=1 each frame's draw list is built too, as a drawn frame builds it.
    static const bool drawList = std::getenv("BENCH_DRAW_LIST") && std::string(std::getenv("BENCH_DRAW_LIST")) == "1";
    // The flag above is read once per process, so changing the variable later has no effect. The
    // returned frame is ignored; the call is made for the work of building it.
    if (drawList) engine::RenderModule::Instance().lastFrame();
    // Counted after the frame has run, so frame() names the next one to play.
    ++m_frame;
}

void PlayedGame::Frame() {
    PressesBeforeFrame();
    Tick();
}

// On a new game, RunTo(700) plays frames 0 to 699 and leaves frame() at 700. A target already
// reached runs nothing.
void PlayedGame::RunTo(int frame) {
    while (m_frame < frame) Frame();
}

// Dereferences the active physics world, so one must exist when this or physicsSteps() is called.
b2World& PlayedGame::world() const { return engine::PhysicsWorld2D::Active()->world(); }

uint64_t PlayedGame::physicsSteps() const { return engine::PhysicsWorld2D::Active()->stepCount(); }

// Looked up again on each call, so the answer follows scene changes; callers must handle nullptr.
engine::GameObject* PlayedGame::player() const { return engine::GameObject::FindWithTag("Player"); }

engine::GameObject* PlayedGame::levelRoot() const {
    auto* scene = engine::GameObject::FindObjectOfType<game::GamePlayScene>();
    return scene ? &scene->gameObject() : nullptr;
}

}  // namespace bench_levels
