#include "game/frame/FPSDisplay.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
constexpr int64_t BYTES_PER_MB = 1048576;
constexpr float LABEL_FONT_SIZE = 20.0f;

std::string Fixed1(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}
}  // namespace

void FPSDisplay::Awake() {
    if (gameObject().transform().parent() == nullptr) engine::Engine::DontDestroyOnLoad(gameObject());
    if (engine::Text* label = GetComponent<engine::Text>()) {
        label->SetFontSize(LABEL_FONT_SIZE);
        label->SetColor(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    }
}

void FPSDisplay::Update() {
    deltaTime += (engine::Time::unscaledDeltaTime - deltaTime) * 0.1f;
    statsText = BuildText();
    if (engine::Text* label = GetComponent<engine::Text>()) label->SetText(statsText);
}

std::string FPSDisplay::BuildText() const {
    std::string text;
    text.reserve(750);
    text += "Frame Time: " + Fixed1(0.0f) + " ms\n";
    text += "GC Memory: " + std::to_string(gcMemoryBytes / BYTES_PER_MB) + " MB\n";
    text += "System Memory: " + std::to_string(systemMemoryBytes / BYTES_PER_MB) + " MB\n";
    text += "FPS: " + Fixed1(deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f);
    return text;
}

}  // namespace game
