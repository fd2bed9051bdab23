/*
 * Offers the rescued skin for a rewarded video, then lets the player wear it. Start reads the
 * skin's id, dresses the figure and starts the delay before the no-thanks button appears.
 * GetFreeOnclick asks the ad service for the video, whose callback obtains the skin and calls
 * UpdateUI to swap the buttons. Selecting, refusing and going back all end in a close request to
 * the home hub.
 */
#include "game/home/PopupUnlockSkin.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "game/frame/DecimalText.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/PopupType.h"
#include "game/frame/SoundManager.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"

namespace game {

void PopupUnlockSkin::Fields(engine::FieldVisitor& v) {
    v.Field("m_skin", m_skin);
    v.Field("m_buttonBack", m_buttonBack);
    v.Field("m_buttonNoThanks", m_buttonNoThanks);
    v.Field("m_buttonGetFree", m_buttonGetFree);
    v.Field("m_buttonSelect", m_buttonSelect);
    v.Field("m_skinId", m_skinId);
}

void PopupUnlockSkin::Awake() {
    Messages("GetFreeOnclick", &PopupUnlockSkin::GetFreeOnclick);
    Messages("SelectSkinOnClick", &PopupUnlockSkin::SelectSkinOnClick);
    Messages("NothankOnclick", &PopupUnlockSkin::NothankOnclick);
    Messages("BackOnclick", &PopupUnlockSkin::BackOnclick);
}

void PopupUnlockSkin::Start() {
    m_skinId = MainModel::GetUnlockRescueSkin();
    // With no rescued skin the figure stays as it is and the delay never starts, so the no-thanks
    // button is not brought up from here.
    if (m_skinId < 0) return;
    if (engine::SkeletonGraphic* skin = m_skin.Get()) GameExtension::SetSkin(*skin, DecimalText::FromInt(m_skinId));
    StartCoroutine(DelayStart());
}

engine::Routine PopupUnlockSkin::DelayStart() {
    co_await engine::WaitSeconds(NO_THANKS_DELAY);
    GameExtension::SetActive(m_buttonNoThanks, true);
}

void PopupUnlockSkin::GetFreeOnclick() {
    SoundManager::PlayClick();
    if (m_skinId < 0) return;
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        engine::Log::Error("PopupUnlockSkin: no ad service for the free skin");
        return;
    }
    // The video's answer may come after this popup has gone; the handle says whether it is still here.
    engine::Ref<PopupUnlockSkin> self(this);
    // Copied so that the callback can still hand over the skin when the popup, and m_skinId with
    // it, no longer exists.
    const int skinId = m_skinId;
    ads->ShowVideoReward(PLACEMENT, [self, skinId] {
        // The skin is obtained first and does not depend on the popup. Only the button swap needs
        // it, and the ad is tracked either way.
        MainController::BuyCoinSkin(0, skinId, false);
        if (PopupUnlockSkin* popup = self.Get()) popup->UpdateUI();
        TrackingManager::WatchAd(PLACEMENT);
    });
}

void PopupUnlockSkin::UpdateUI() {
    // The animation loops on track 0. A missing figure or animation state skips only the cheer;
    // the buttons below still change.
    if (engine::SkeletonGraphic* skin = m_skin.Get())
        if (engine::AnimationState* state = skin->state()) state->SetAnimation(0, ANIM_OWNED, true);
    GameExtension::SetActive(m_buttonBack, true);
    GameExtension::SetActive(m_buttonNoThanks, false);
    GameExtension::SetActive(m_buttonGetFree, false);
    GameExtension::SetActive(m_buttonSelect, true);
}

void PopupUnlockSkin::SelectSkinOnClick() {
    SoundManager::PlayClick();
    // The choice is made before the close request, while the popup and its id are still there.
    MainController::SelectSkin(m_skinId);
    MainController::ClosePopup(PopupType::UnlockSkin);
}

void PopupUnlockSkin::NothankOnclick() {
    SoundManager::PlayClick();
    MainController::ClosePopup(PopupType::UnlockSkin);
}

void PopupUnlockSkin::BackOnclick() {
    SoundManager::PlayClick();
    MainController::ClosePopup(PopupType::UnlockSkin);
}

}  // namespace game
