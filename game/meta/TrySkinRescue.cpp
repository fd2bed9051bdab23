/*
 * Fits the shared panel to a rescue skin, with ownership read from MainModel::unlockSkins as for
 * coin skins. Init must set m_skin before events or clicks can have an effect. Both video paths go
 * through RewardedVideo: Try starts a trial by way of the base class, while the free offer grants
 * the skin through MainController.
 */
#include "game/meta/TrySkinRescue.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/meta/MetaUi.h"
#include "game/meta/RewardedVideo.h"
#include "game/meta/StoreTile.h"
#include "game/services/TrackingManager.h"

namespace game {

void TrySkinRescue::Fields(engine::FieldVisitor& v) {
    TrySkinPanel::Fields(v);
    v.Field("m_buttonGetFree", m_buttonGetFree);
    v.Field("m_textUnlock", m_textUnlock);
}

void TrySkinRescue::Awake() {
    TrySkinPanel::Awake();
    Messages("OnclickTry", &TrySkinRescue::OnclickTry);
    Messages("OnClickGetFree", &TrySkinRescue::OnClickGetFree);
}

void TrySkinRescue::Init(const RescueSkinConfig& record, bool active, bool selected) {
    m_config = record;
    m_skin = record.skin;
    ShowChoice(active, selected);
    MetaUi::SetText(m_textUnlock, StoreTile::UnlockText(record.level));
}

bool TrySkinRescue::Active() const { return MetaUi::Contains(MainModel::unlockSkins, m_skin); }

void TrySkinRescue::ShowChoice(bool active, bool selected) {
    MetaUi::Show(m_buttonGetFree, false);
    // The text component has no visibility of its own here; its whole object is switched off, and
    // a missing reference is skipped.
    if (engine::Text* text = m_textUnlock.Get()) text->gameObject().SetActive(false);
    TrySkinPanel::ShowChoice(active, selected);
}

void TrySkinRescue::OnclickTry() { TryWithVideo(PLACEMENT_TRY); }

void TrySkinRescue::OnClickGetFree() {
    MetaUi::Click();
    if (m_skin < 0) return;
    // The callbacks carry the id by value, so the skin granted is the one shown at the click,
    // whatever the panel shows later.
    const int skin = m_skin;
    RewardedVideo::Offer<TrySkinRescue>(
        *this, PLACEMENT_GET_FREE,
        [skin](TrySkinRescue&) {
            TrackingManager::WatchAd(PLACEMENT_GET_FREE);
            // A coin purchase at price 0; the fallback callback below grants the same skin but
            // reports no ad.
            MainController::BuyCoinSkin(0, skin, false);
        },
        [skin](TrySkinRescue&) { MainController::BuyCoinSkin(0, skin, false); });
}

}  // namespace game
