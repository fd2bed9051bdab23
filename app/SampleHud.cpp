/*
 * Counts button presses and rewrites the status label with the frame number and that count on
 * every update.
 */
#include "app/SampleHud.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

namespace app {

void SampleHud::Fields(engine::FieldVisitor& v) { v.Field("label", label); }

void SampleHud::Awake() {
    // These names have to match the method strings SampleScene gives its buttons.
    Messages("OnPress", &SampleHud::OnPress);
    Messages("OnQuit", &SampleHud::OnQuit);
}

void SampleHud::Update() {
    // Without a label the presses are still counted.
    if (engine::Text* text = label.Get()) {
        text->SetText("Frame " + std::to_string(engine::Time::frameCount) + "   presses <color=yellow>" +
                      std::to_string(presses) + "</color>");
    }
}

void SampleHud::OnPress() {
    ++presses;
    engine::Log::Info("Sample button pressed (" + std::to_string(presses) + ")");
}

void SampleHud::OnQuit() { engine::Engine::RequestQuit(); }

}  // namespace app
