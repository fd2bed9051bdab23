#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

/// Marks a panel that stops play (pause, revive offer, boost offer, in-level spin...). While
/// one is shown the level's controls take no input (the on-screen buttons lie under it and the
/// input panel ignores keys), and whatever is held when it opens or closes is let go, so that a
/// key pressed behind a panel never acts once it closes. Such panels live in the HUD's canvas,
/// which draws above the controls' canvas; a panel that adds its own canvas must sort above it
/// too.
class ModalPanel final : public engine::Behaviour {
    ENGINE_COMPONENT(ModalPanel)

    /// True when the first panel opens, false when the last one closes.
    static inline engine::Event<bool> openEvent;

    /// True while any such panel is shown.
    static bool AnyOpen();
    /// True while one is shown, and for the rest of the frame in which the last one closed (the
    /// press that closed it must not reach the level behind).
    static bool Blocking();

    /// Forgets the open panels and the last close, and drops openEvent's listeners, as a new
    /// process has them.
    static void ResetStatics();

    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<engine::Ref<ModalPanel>>& Open();
    static inline int s_closedFrame = -1;
};

}  // namespace game
