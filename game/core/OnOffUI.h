#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Shows or hides the HUD with the F2 key (for recording clean footage); the choice is stored
/// under "key_ui_show" (1 shown, 0 hidden) and applies again at the next level.
class OnOffUI : public engine::Behaviour {
    ENGINE_COMPONENT(OnOffUI)

    static constexpr const char* KEY_UI_SHOW = "key_ui_show";

    /// The HUD to show or hide.
    engine::Ref<engine::CanvasGroup> m_canvasGroup;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
};

}  // namespace game
