/*
 * Drives the two main buttons of a carousel panel from two inputs: whether its skin is active and
 * whether it is the current one. A subclass sets m_skin and draws the first state; after that the
 * MainController events redraw it through the virtual Active and ShowChoice. Clicks go out to
 * MainController, directly or after a rewarded video.
 */
#include "game/meta/TrySkinPanel.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/meta/MetaUi.h"
#include "game/meta/RewardedVideo.h"
#include "game/services/TrackingManager.h"

namespace game {

void TrySkinPanel::Fields(engine::FieldVisitor& v) {
    v.Field("m_buttonSelect", m_buttonSelect);
    v.Field("m_buttonTry", m_buttonTry);
}

void TrySkinPanel::Awake() {
    Messages("OnclickSelect", &TrySkinPanel::OnclickSelect);
    Messages("OnclickAds", &TrySkinPanel::OnclickAds);
    MainController::updateStoreSkinEvent.Add(this, &TrySkinPanel::OnUpdate);
    MainController::changeSkinEvent.Add(this, &TrySkinPanel::OnSelect);
}

// Removes exactly the two handlers added in Awake, so the static events keep no pointer to a
// destroyed panel.
void TrySkinPanel::OnDestroy() {
    MainController::updateStoreSkinEvent.Remove(this, &TrySkinPanel::OnUpdate);
    MainController::changeSkinEvent.Remove(this, &TrySkinPanel::OnSelect);
}

void TrySkinPanel::ShowChoice(bool active, bool selected) {
    // At most one of the two shows: active and not selected gives Select, neither gives Try, and
    // selected hides both.
    MetaUi::Show(m_buttonSelect, !selected && active);
    MetaUi::Show(m_buttonTry, !selected && !active);
}

void TrySkinPanel::OnUpdate(int skin) {
    if (m_skin >= 0 && skin == m_skin) ShowChoice(Active(), m_skin == MainModel::currentSkin());
}

void TrySkinPanel::OnSelect(int previous, int skin) {
    // Both ends of a change matter: going from skin 4 to 7, panel 4 gets its button back and panel
    // 7 loses its own.
    if (m_skin >= 0 && (previous == m_skin || skin == m_skin)) ShowChoice(Active(), m_skin == MainModel::currentSkin());
}

void TrySkinPanel::OnclickSelect() {
    MetaUi::Click();
    if (m_skin >= 0) MainController::SelectSkin(m_skin);
}

void TrySkinPanel::OnclickAds() {
    MetaUi::Click();
    const char* placement = AdsPlacement();
    // Both callbacks pay VIDEO_COINS, but only the first reports a watched ad.
    RewardedVideo::Offer<TrySkinPanel>(
        *this, placement,
        [placement](TrySkinPanel&) {
            TrackingManager::WatchAd(placement);
            MainController::BonusCoin(VIDEO_COINS);
        },
        [](TrySkinPanel&) { MainController::BonusCoin(VIDEO_COINS); });
}

void TrySkinPanel::TryWithVideo(const char* placement) {
    MetaUi::Click();
    if (m_skin < 0) return;
    // Copied at the click, so the trial goes to that skin even if the panel is given another one
    // before the video ends.
    const int skin = m_skin;
    RewardedVideo::Show<TrySkinPanel>(*this, placement, [placement, skin](TrySkinPanel&) {
        TrackingManager::WatchAd(placement);
        MainController::TrySkin(skin);
    });
}

}  // namespace game
