/*
 * Keeps one list of the shown panels, which OnEnable adds to and OnDisable removes from, and
 * raises openEvent only when that list stops or starts being empty.
 */
#include "game/core/ModalPanel.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {

std::vector<engine::Ref<ModalPanel>>& ModalPanel::Open() {
    static std::vector<engine::Ref<ModalPanel>> open;
    // A panel destroyed without being switched off does not hold the level up.
    std::erase_if(open, [](const engine::Ref<ModalPanel>& panel) { return !panel.Get(); });
    return open;
}

bool ModalPanel::AnyOpen() { return !Open().empty(); }

bool ModalPanel::Blocking() { return AnyOpen() || s_closedFrame == engine::Time::frameCount; }

void ModalPanel::ResetStatics() {
    Open().clear();
    s_closedFrame = -1;
    openEvent.Clear();
}

void ModalPanel::OnEnable() {
    std::vector<engine::Ref<ModalPanel>>& open = Open();
    // Taken before the panel is added, or the list would never be empty here.
    const bool first = open.empty();
    open.emplace_back(this);
    engine::Input::ReleaseHeld();
    if (first) openEvent.Invoke(true);
}

void ModalPanel::OnDisable() {
    std::vector<engine::Ref<ModalPanel>>& open = Open();
    std::erase_if(open, [this](const engine::Ref<ModalPanel>& panel) { return panel.Get() == this; });
    engine::Input::ReleaseHeld();
    if (!open.empty()) return;
    // Stamped before the event, so listeners that ask Blocking() still get true.
    s_closedFrame = engine::Time::frameCount;
    openEvent.Invoke(false);
}

}  // namespace game
