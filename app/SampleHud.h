#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace app {

/// The sample scene's heads-up display: counts the presses of its button and shows the frame.
class SampleHud final : public engine::Behaviour {
    ENGINE_COMPONENT(SampleHud)

    engine::Ref<engine::Text> label;
    int presses = 0;

    void Awake() override;
    void Update() override;
    /// Bound to the sample button's click in data.
    void OnPress();
    /// Bound to the quit button (Escape).
    void OnQuit();
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace app
