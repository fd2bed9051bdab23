#pragma once

#include "engine/core/Behaviour.h"
#include "game/frame/PopupType.h"

namespace game {

/// A home popup whose content is not built yet: a plain panel with its title and a close
/// button, which asks the popup manager to close it through the home hub.
class PopupPlaceholder : public engine::Behaviour {
    ENGINE_COMPONENT(PopupPlaceholder)

public:
    /// The popup type this object stands for (the PopupType number).
    int m_type = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    /// The close button: a click, then MainController::ClosePopup of its type.
    void CloseOnclick();
};

}  // namespace game
