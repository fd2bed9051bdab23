/*
 * Answers the PlayOnclick message by checking the chosen world against the configured ones, then
 * closes the level-selection popup and starts the run.
 */
#include "game/home/AutoFirePlayButton.h"

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/platform/Log.h"
#include "game/frame/MainController.h"
#include "game/frame/PopupType.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/autofire/AutoFireModel.h"

namespace game {

void AutoFirePlayButton::Fields(engine::FieldVisitor& v) { v.Field("m_worldIndex", m_worldIndex); }

void AutoFirePlayButton::Awake() { Messages("PlayOnclick", &AutoFirePlayButton::PlayOnclick); }

void AutoFirePlayButton::PlayOnclick() {
    const auto worlds = AutoFireModel::GetCurrentWorldDatas().size();
    // With three worlds, 0 to 2 pass and 3 is refused; with none, every index is refused. A
    // refusal returns before the popup is closed, so it stays open.
    if (m_worldIndex < 0 || static_cast<size_t>(m_worldIndex) >= worlds) {
        engine::Log::Warning("AutoFirePlayButton: world " + std::to_string(m_worldIndex) + " is not configured");
        return;
    }
    MainController::ClosePopup(PopupType::SelectLevelAutoFire);
    AutoFireController::PlayMode(m_worldIndex);
}

}  // namespace game
