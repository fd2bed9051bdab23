/*
 * Runs the idle chest's popup, which shows either a countdown with a video to skip it or the claim
 * offer. Enabling arms m_active and lets OnDisplay pick the face from MainModel. The single and
 * the tripled claim both end in Claim, which pays through MainController and closes the popup;
 * m_active, lowered by the first payment or by disabling, keeps a late video answer from paying
 * again. Skipping the wait goes another way: the video callback calls MainController, and the
 * popup changes face when it hears onClaimChestIdleNowEvent.
 */
#include "game/meta/PopupChestReward.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/PopupType.h"
#include "game/frame/RemoteConfig.h"
#include "game/home/HomeCountdown.h"
#include "game/meta/MetaUi.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"

namespace game {

void PopupChestReward::Fields(engine::FieldVisitor& v) {
    v.Field("m_textCoin", m_textCoin);
    v.Field("m_textTimeNextClaim", m_textTimeNextClaim);
    v.Field("m_buttonClose", m_buttonClose);
    v.Field("m_buttonClaimNow", m_buttonClaimNow);
    v.Field("m_buttonClaimChest", m_buttonClaimChest);
    v.Field("m_buttonNothank", m_buttonNothank);
}

void PopupChestReward::Awake() {
    Messages("ClaimOnclick", &PopupChestReward::ClaimOnclick);
    Messages("ClaimX3Onclick", &PopupChestReward::ClaimX3Onclick);
    Messages("ClaimIdleChestNowOnclick", &PopupChestReward::ClaimIdleChestNowOnclick);
    Messages("CloseOnclick", &PopupChestReward::CloseOnclick);
    // Heard while the popup exists, shown or not.
    MainController::onClaimChestIdleNowEvent.Add(this, &PopupChestReward::OnClaimChestIdleNow);
}

void PopupChestReward::OnDestroy() {
    MainController::onClaimChestIdleNowEvent.Remove(this, &PopupChestReward::OnClaimChestIdleNow);
}

void PopupChestReward::OnEnable() {
    m_active = true;
    MetaUi::SetText(m_textCoin, "+" + std::to_string(RemoteConfig::chestReward));
    OnDisplay();
}

void PopupChestReward::OnDisable() {
    // A video answer arriving after the popup closed pays nothing.
    m_active = false;
    // Ends the countdown and a pending ScheduleNoThank, whose handle is not kept. Clearing
    // m_countdown then keeps the next opening from stopping a routine that is gone.
    StopAllCoroutines();
    m_countdown = {};
}

void PopupChestReward::OnDisplay() {
    // Both content methods only switch things on, so whatever the other face left visible has to
    // go first.
    HideAll();
    if (MainModel::HasChestReward()) {
        UIContentClaimChest();
    } else {
        UIContentClaimNow();
    }
}

void PopupChestReward::HideAll() {
    if (engine::Text* text = m_textTimeNextClaim.Get()) text->gameObject().SetActive(false);
    MetaUi::Show(m_buttonClose, false);
    MetaUi::Show(m_buttonClaimNow, false);
    MetaUi::Show(m_buttonClaimChest, false);
    MetaUi::Show(m_buttonNothank, false);
}

void PopupChestReward::UIContentClaimNow() {
    if (engine::Text* text = m_textTimeNextClaim.Get()) text->gameObject().SetActive(true);
    MetaUi::Show(m_buttonClose, true);
    MetaUi::Show(m_buttonClaimNow, true);
    // A second call while a countdown is alive would otherwise leave two routines writing the same
    // text in turn.
    if (m_countdown.valid()) StopCoroutine(m_countdown);
    if (gameObject().activeInHierarchy()) m_countdown = StartCoroutine(ScheduleTimeClaimChest());
}

void PopupChestReward::UIContentClaimChest() {
    if (m_countdown.valid()) StopCoroutine(m_countdown);
    m_countdown = {};
    MetaUi::Show(m_buttonClaimChest, true);
    // The chest event also reaches a hidden popup, where no routine is started; the next OnEnable
    // picks the content afresh.
    if (gameObject().activeInHierarchy()) StartCoroutine(ScheduleNoThank());
}

engine::Routine PopupChestReward::ScheduleTimeClaimChest() {
    // The home screen's chest schedule keeps the same two keys.
    const HomeCountdown countdown(GameConstant::PLAYER_PREF_CHEST_START_TIME,
                                  GameConstant::PLAYER_PREF_CHEST_COUNTDOWN_TIME);
    // The clock is read once and the rest is counted in steps: 2.5 seconds left are passed on as
    // 2.5, 1.5 and 0.5 before the loop ends.
    double remaining =
        countdown.Restore(engine::Clock::UtcNowUnixSeconds(), static_cast<double>(RemoteConfig::chestCountDownTime));
    // Opened at or past the end before the chest counts as ready: no time is left to show.
    if (remaining <= 0.0) MetaUi::SetText(m_textTimeNextClaim, NEXT_CLAIM + HomeCountdown::Remaining(0.0));
    while (remaining > 0.0) {
        MetaUi::SetText(m_textTimeNextClaim, NEXT_CLAIM + HomeCountdown::Remaining(remaining));
        co_await engine::WaitSeconds(1.0);
        remaining -= 1.0;
    }
}

engine::Routine PopupChestReward::ScheduleNoThank() {
    co_await engine::WaitSeconds(NO_THANKS_DELAY);
    MetaUi::Show(m_buttonNothank, true);
}

void PopupChestReward::Claim(int ratio) {
    if (!m_active) return;
    // Lowered before the payment, so a call that comes back in while the coins are paid or the
    // popup closes finds nothing to claim.
    m_active = false;
    MainController::ClaimChestReward(ratio);
    MainController::ClosePopup(PopupType::Chest);
}

void PopupChestReward::ClaimOnclick() {
    MetaUi::Click();
    Claim(1);
}

void PopupChestReward::ClaimX3Onclick() {
    MetaUi::Click();
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        engine::Log::Error("PopupChestReward: no ad service for the x3 claim");
        return;
    }
    // The answer may come after the popup is destroyed, so the callback holds a Ref it can test
    // instead of a bare this.
    engine::Ref<PopupChestReward> self(this);
    ads->ShowVideoReward(PLACEMENT_X3, [self] {
        PopupChestReward* popup = self.Get();
        // The single claim taken meanwhile (or the popup gone) leaves nothing to pay.
        if (!popup || !popup->m_active) return;
        popup->Claim(3);
        TrackingManager::WatchAd(TRACKED_X3);
    });
}

void PopupChestReward::ClaimIdleChestNowOnclick() {
    MetaUi::Click();
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        engine::Log::Error("PopupChestReward: no ad service to skip the countdown");
        return;
    }
    // Captures nothing of the popup: the skip goes to MainController and so does not depend on
    // this popup still being open.
    ads->ShowVideoReward(PLACEMENT_CLAIM_NOW, [] {
        MainController::ClaimChestIdleNow();
        TrackingManager::WatchAd(PLACEMENT_CLAIM_NOW);
    });
}

void PopupChestReward::OnClaimChestIdleNow() {
    HideAll();
    UIContentClaimChest();
}

void PopupChestReward::CloseOnclick() {
    MetaUi::Click();
    MainController::ClosePopup(PopupType::Chest);
}

}  // namespace game
