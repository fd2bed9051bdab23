/*
 * Ties the shared panel to one coin skin. Init stores the record and the skin id, and later
 * refreshes from the base class's event handlers come back through the ShowChoice and Active
 * overrides here. Ownership is looked up in MainModel::unlockSkins at each such refresh, so no
 * owned flag is kept.
 */
#include "game/meta/TrySkinCoin.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/GameUtils.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/meta/MetaUi.h"

namespace game {

void TrySkinCoin::Fields(engine::FieldVisitor& v) {
    TrySkinPanel::Fields(v);
    v.Field("m_buttonBuy", m_buttonBuy);
    v.Field("m_textPrice", m_textPrice);
}

void TrySkinCoin::Awake() {
    // The base call binds the select and coins-video clicks and subscribes to the skin events.
    TrySkinPanel::Awake();
    Messages("OnclickTry", &TrySkinCoin::OnclickTry);
    Messages("OnClickBuy", &TrySkinCoin::OnClickBuy);
}

void TrySkinCoin::Init(const CoinSkinConfig& record, bool active, bool selected) {
    m_config = record;
    m_skin = record.skin;
    ShowChoice(active, selected);
    MetaUi::SetText(m_textPrice, GameUtils::CoinToString(record.price));
}

bool TrySkinCoin::Active() const { return MetaUi::Contains(MainModel::unlockSkins, m_skin); }

void TrySkinCoin::ShowChoice(bool active, bool selected) {
    MetaUi::Show(m_buttonBuy, false);
    TrySkinPanel::ShowChoice(active, selected);
}

void TrySkinCoin::OnclickTry() { TryWithVideo(PLACEMENT_TRY); }

void TrySkinCoin::OnClickBuy() {
    MetaUi::Click();
    // The id stays -1 until Init, so an earlier click makes its click feedback but buys nothing.
    if (m_skin >= 0) MainController::BuyCoinSkin(m_config.price, m_skin, true);
}

}  // namespace game
