#include "app/CommandLine.h"
#include "app/SampleBox.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/sdl/SdlWindow.h"

#include <string>

namespace {

constexpr float HEADLESS_FRAME_SECONDS = 1.0f / 60.0f;
constexpr float VIEW_HEIGHT = 9.0f;  // world units from the bottom of the window to the top

void BuildSampleScene(engine::Scene&) {
    struct Box {
        const char* name;
        engine::Color color;
        engine::Vector2 size, position, velocity;
    };
    const Box boxes[] = {
        {"ground", {0.35f, 0.25f, 0.15f}, {16, 1}, {0, -4}, {0, 0}},
        {"player", {0.2f, 0.6f, 1.0f}, {0.8f, 1.2f}, {-4, -2.9f}, {2.5f, 0}},
        {"monster", {0.9f, 0.2f, 0.2f}, {1, 1}, {3, 0}, {-1.5f, 2}},
        {"coin", {1.0f, 0.85f, 0.1f}, {0.4f, 0.4f}, {0, 2}, {3, -2.5f}},
    };
    for (const Box& b : boxes) {
        engine::GameObject& object = engine::GameObject::Create(b.name);
        object.transform().SetPosition({b.position.x, b.position.y, 0});
        auto* box = object.AddComponent<app::SampleBox>();
        box->color = b.color;
        box->size = b.size;
        box->velocity = b.velocity;
    }
}

void Draw(engine::SdlWindow& window) {
    float scale = static_cast<float>(window.height()) / VIEW_HEIGHT;
    float cx = window.width() / 2.0f, cy = window.height() / 2.0f;
    window.Clear({0.08f, 0.09f, 0.12f});
    for (engine::GameObject* object : engine::Engine::ActiveScene().GetRootGameObjects()) {
        auto* box = object->GetComponent<app::SampleBox>();
        if (!box || !object->activeInHierarchy()) continue;
        engine::Vector3 p = object->transform().position();
        window.FillRect(cx + (p.x - box->size.x / 2) * scale, cy - (p.y + box->size.y / 2) * scale, box->size.x * scale,
                        box->size.y * scale, box->color);
    }
    window.Present();
}

void Stop() {
    engine::Engine::NotifyApplicationQuit();
    engine::SettingsStore::Save();
    engine::Engine::Shutdown();
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine line = app::CommandLine::Parse(argc, argv);
    if (!line.valid) {
        engine::Log::Error(line.error);
        return 2;
    }
    engine::Application::Init(argc, argv);
    engine::SettingsStore::UseFile(engine::Application::DataPath() + "/settings.json");
    engine::Engine::Boot();
    engine::Engine::LoadSceneNow("Sample", BuildSampleScene);

    if (line.headless) {
        for (int frame = 0; frame < line.frames && !engine::Engine::quitRequested(); ++frame) {
            engine::Engine::Tick(HEADLESS_FRAME_SECONDS);
        }
        engine::Log::Info("Ran " + std::to_string(line.frames) + " frames headless");
        Stop();
        return 0;
    }

    engine::SdlWindow window;
    if (!window.Open("Run and Gun", 1280, 720)) {
        engine::Log::Error("No window could be opened; try --headless --frames N");
        Stop();
        return 1;
    }
    window.FrameSeconds();
    int frame = 0;
    while (window.PumpEvents() && !engine::Engine::quitRequested()) {
        engine::Engine::Tick(window.FrameSeconds());
        Draw(window);
        if (line.frames >= 0 && ++frame >= line.frames) break;
    }
    Stop();
    return 0;
}
