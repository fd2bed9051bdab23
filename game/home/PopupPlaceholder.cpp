/*
 * Plays the click sound and asks the home hub to close the popup type whose number the object
 * carries, so one class can stand in for several types.
 */
#include "game/home/PopupPlaceholder.h"

#include "engine/core/FieldVisitor.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainController.h"
#include "game/frame/SoundManager.h"

namespace game {

void PopupPlaceholder::Fields(engine::FieldVisitor& v) { v.Field("m_type", m_type); }

void PopupPlaceholder::Awake() { Messages("CloseOnclick", &PopupPlaceholder::CloseOnclick); }

void PopupPlaceholder::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(static_cast<PopupType>(m_type));
}

}  // namespace game
