#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "app/CommandLine.h"
#include "app/InputSession.h"
#include "app/SampleScene.h"
#include "app/SoundLog.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationModule.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"  // RaycastHit2D.h needs it complete
#include "engine/physics/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataDirectoryLock.h"
#include "engine/platform/Device.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/TerminationSignals.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteTable.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlFrameLoop.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/UiModule.h"
#include "game/GameComponents.h"
#include "game/analytics_kit/QELTTracking.h"
#include "game/core/PlatformerCore.h"
#include "game/frame/EncryptedBundleProvider.h"
#include "game/frame/GameFrame.h"
#include "game/frame/MainController.h"
#include "game/services/GameServices.h"
#include "game/services/QELTBISetup.h"
#include "sdk/StandInSettings.h"
#include "sdk/ads/RewardedVideoOverlayView.h"

namespace {

constexpr float FIXED_FRAME_SECONDS = 1.0f / 60.0f;
// Progress the game stores reaches the disk this long after it changed, even if the game is
// killed before it pauses or quits.
constexpr double SAVE_DELAY_SECONDS = 0.25;

void LoadContent(const std::string& folder) {
    engine::SpriteTable::LoadFile(folder + "/sprites.json");
    engine::AnimationAssets::SetContentRoot(folder);
    const std::string audio = folder + "/audio.json";
    if (engine::File::Exists(audio)) engine::AudioClipTable::Main().Load(audio);
}

// Boots the game proper: the service stand-ins, the components scene templates name, the
// content catalog and the analytics kit, then the start-up scene.
bool StartGame(int argc, char** argv, const std::string& contentDir) {
    sdk::StandInSettings::Load(argc, argv, engine::Application::DataPath());
    game::GameComponents::RegisterAll();
    game::GameFrame::ConnectServices();
    game::GameServices::ConnectFrame();
    game::PlatformerCore::ConnectModes();
    engine::AnimationModule::RegisterComponents();
    if (!engine::AssetCatalog::Main().Load(contentDir + "/catalog.json")) {
        engine::Log::Error("No content catalog in " + contentDir + "; try --content DIR");
        return false;
    }
    game::EncryptedBundleProvider::Install();
    game::analytics::QELTTracking::ResetStatics();
    game::analytics::QELTTracking::Init();
    game::QELTBISetup::Init();
    engine::GameObject& videoOverlay = engine::GameObject::Create("[Rewarded video]");
    videoOverlay.AddComponent<sdk::RewardedVideoOverlayView>();
    engine::Engine::DontDestroyOnLoad(videoOverlay);
    return engine::SceneLoader::LoadSceneNow(game::MainController::LOADING_SCENE);
}

// Logs each switch of the active scene (scripted runs and the start-up benchmark read it).
class SceneWatch {
public:
    void Check(int frame) {
        const std::string& name = engine::Engine::ActiveScene().name();
        if (name == m_last) return;
        m_last = name;
        engine::Log::Info("Scene " + name + " at frame " + std::to_string(frame));
    }

private:
    std::string m_last;
};

// Logs where the named objects are (scripted runs check a character's way through a level).
void ReportWhere(const app::CommandLine& line) {
    for (const std::string& path : line.where) {
        const engine::GameObject* object = engine::GameObject::Find(path);
        if (!object) {
            engine::Log::Info("Where " + path + ": not found");
            continue;
        }
        const engine::Vector3 at = object->transform().position();
        char text[64];
        std::snprintf(text, sizeof text, "%.2f %.2f", at.x, at.y);
        engine::Log::Info("Where " + path + ": " + text);
    }
}

// The SDL sound device. Scripted runs play into SDL's silent driver (unless SDL_AUDIODRIVER
// says otherwise) and log each sound started.
std::shared_ptr<engine::AudioBackend> OpenAudio(bool windowed) {
    if (!windowed) setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto device = std::make_shared<engine::SdlAudioBackend>();
    if (!device->Open()) device.reset();
    if (windowed) return device;
    return std::make_shared<app::SoundLog>(device);
}

void Stop() {
    engine::Engine::NotifyApplicationQuit();
    engine::SettingsStore::WriteThrough(0);
    engine::SettingsStore::Save();
    engine::Engine::Shutdown();
    engine::AudioBackend::SetCurrent(nullptr);  // the device closes here, not at exit
}

// Frames back to back at a fixed step: headless runs and screenshots.
int RunFixed(const app::CommandLine& line, const app::InputSession& input, engine::SdlRenderBackend* capture) {
    int frame = 0;
    SceneWatch watch;
    auto clock = std::chrono::steady_clock::now();
    for (; frame < line.frames && !engine::Engine::quitRequested() && !engine::TerminationSignals::Received();
         ++frame) {
        if (line.realtimeFrom >= 0 && frame >= line.realtimeFrom) {
            if (frame == line.realtimeFrom) clock = std::chrono::steady_clock::now();
            clock += std::chrono::microseconds(1'000'000 / 60);
            std::this_thread::sleep_until(clock);
        }
        watch.Check(frame);
        input.RunPresses(line, frame);
        // Only the last frame is saved: only it is read back.
        if (capture && frame + 1 == line.frames) capture->CaptureNextFrame();
        engine::Engine::Tick(FIXED_FRAME_SECONDS);
    }
    watch.Check(frame);
    ReportWhere(line);
    engine::Log::Info("Ran " + std::to_string(frame) + " frames " + (capture ? "offscreen" : "headless"));
    if (!capture) return 0;
    // A run that ended early (the game quit) saves the frame it showed last.
    if (capture->lastPixels().empty() && capture->frameCount() > 0) capture->CaptureShownFrame();
    const engine::PixelBuffer& pixels = capture->lastPixels();
    if (pixels.empty() || !pixels.Save(line.screenshot)) {
        engine::Log::Error("No screenshot written to " + line.screenshot);
        return 1;
    }
    engine::Log::Info("Screenshot saved to " + line.screenshot);
    return 0;
}

// The window's loop: it stands still while the window is in the background.
int RunWindow(const app::CommandLine& line, const app::InputSession& input, engine::SdlWindow& window) {
    engine::SdlFrameLoop loop(window);
    SceneWatch watch;
    auto frame = [&](float seconds) {
        input.RunPresses(line, loop.frames());
        // A recorded or replayed play steps the same fixed frame time as a headless one.
        engine::Engine::Tick(input.fixedFrameTime() ? FIXED_FRAME_SECONDS : seconds);
    };
    while (!engine::Engine::quitRequested() && !engine::TerminationSignals::Received()) {
        watch.Check(loop.frames());
        if (!loop.Turn(frame)) break;
        if (line.frames >= 0 && loop.frames() >= line.frames) break;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine line = app::CommandLine::Parse(argc, argv);
    if (line.help) {
        std::fputs(app::CommandLine::Usage(), stdout);
        return 0;
    }
    if (!line.valid) {
        engine::Log::Error(line.error);
        std::fputs(app::CommandLine::Usage(), stderr);
        return 2;
    }
    engine::Application::Init(argc, argv);
    // Two instances on one data folder would overwrite each other's saves.
    engine::DataDirectoryLock dataLock;
    std::string lockError;
    if (!dataLock.Acquire(engine::Application::DataPath(), lockError)) {
        const bool other = dataLock.failure() == engine::DataDirectoryLock::Failure::OtherInstance;
        const std::string message =
            "Cannot start: " + lockError +
            (other ? "; close the other instance or pick another --data-dir" : "; pick another --data-dir");
        engine::Log::Error(message);
        // A player who started it from a desktop sees no terminal.
        const bool windowed = !line.headless && line.screenshot.empty();
        if (windowed && !engine::SdlWindow::ShowErrorMessage("Run and Gun", message))
            engine::Log::Warning("No message box could be shown");
        return 3;
    }
    engine::SettingsStore::UseFile(engine::Application::DataPath() + "/settings.json");
    engine::SettingsStore::WriteThrough(SAVE_DELAY_SECONDS);
    engine::Engine::Boot();
    app::InputSession input;
    if (!input.Begin(line)) {
        Stop();
        return 2;
    }
    if (line.seed) engine::Random::InitState(*line.seed);
    engine::UiModule::Install();
    engine::Physics2D::Install();
    engine::Physics2D::LoadLayerConfig(line.contentDir + "/config/layers.json");
    engine::Device::screenWidth = line.width;
    engine::Device::screenHeight = line.height;
    engine::Device::safeArea = {0, 0, line.width, line.height};

    const bool drawn = !line.headless || !line.screenshot.empty();
    engine::SdlWindow window;
    std::unique_ptr<engine::SdlFonts> fonts;
    std::unique_ptr<engine::SdlRenderBackend> backend;
    if (drawn) {
        engine::SdlWindow::Options options;
        options.width = line.width;
        options.height = line.height;
        options.offscreen = !line.screenshot.empty();
        if (!window.Open(options)) {
            engine::Log::Error("No window could be opened; try --headless --frames N, or --screenshot FILE");
            Stop();
            return 1;
        }
        fonts = std::make_unique<engine::SdlFonts>();
        backend = std::make_unique<engine::SdlRenderBackend>(window, *fonts);
        engine::RenderModule::Instance().SetBackend(backend.get());
        if (fonts->ready()) engine::RenderModule::Instance().SetTextMetrics(fonts.get());
    }
    engine::AudioModule::Install(OpenAudio(drawn && line.screenshot.empty()));
    // After SDL has set its own handlers (a headless run never reads the quit event they post).
    engine::TerminationSignals::Install();
    LoadContent(line.contentDir);
    if (line.sample) {
        engine::Engine::LoadSceneNow("Sample", app::SampleScene::Build);
    } else if (!StartGame(argc, argv, line.contentDir)) {
        Stop();
        return 1;
    }

    int status =
        drawn && line.screenshot.empty() ? RunWindow(line, input, window) : RunFixed(line, input, backend.get());
    if (!input.End() && status == 0) status = 1;
    Stop();
    return status;
}
