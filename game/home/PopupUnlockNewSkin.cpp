/*
 * Dresses the figure in the skin on sale and leads on to the weapon popup, or just closes. Awake
 * reads the skin's id, Start launches the coroutine that dresses the figure two frames later, and
 * both button handlers ask the home hub for the close.
 */
#include "game/home/PopupUnlockNewSkin.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Wait.h"
#include "game/frame/DecimalText.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/PopupType.h"
#include "game/frame/SoundManager.h"

namespace game {

void PopupUnlockNewSkin::Fields(engine::FieldVisitor& v) {
    v.Field("m_skeletonGraphic", m_skeletonGraphic);
    v.Field("m_config", m_config);
}

void PopupUnlockNewSkin::Awake() {
    Messages("OpenStoreOnclick", &PopupUnlockNewSkin::OpenStoreOnclick);
    Messages("CloseOnclick", &PopupUnlockNewSkin::CloseOnclick);
    m_config = MainModel::GetUnlockCoinSkin();
}

void PopupUnlockNewSkin::Start() { StartCoroutine(IDelayStart()); }

engine::Routine PopupUnlockNewSkin::IDelayStart() {
    co_await engine::WaitFrames(DRESS_DELAY_FRAMES);
    // With a negative id there is nothing to put on, so the figure keeps the look it has.
    if (m_config < 0) co_return;
    if (engine::SkeletonGraphic* figure = m_skeletonGraphic.Get())
        GameExtension::SetMixSkin(*figure, DecimalText::FromInt(m_config), MainModel::GetCurrentWeapon());
}

void PopupUnlockNewSkin::OpenStoreOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // The close is requested before the weapon popup, and the flag is set between the two so that
    // it is already there however soon that popup opens.
    MainController::ClosePopup(PopupType::UnlockNewSkin);
    // The weapon popup opens on its coin-skin tab; it waits in the queue until this popup has gone.
    MainModel::hasNewSkinToUnlock = true;
    MainController::OpenPopup(PopupType::Weapon);
}

void PopupUnlockNewSkin::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(PopupType::UnlockNewSkin);
}

}  // namespace game
