/*
 * Draws three offers at each enabling and sells them: a skin and coins for a video, a heart for
 * coins. OnEnable draws first, then ShowOffers fills the views, and OnUpdateCoin sets the total
 * and the heart button, at once and again at each coin event. The taken flags are not reset on
 * enabling, so a video offer that was used stays spent for this component's life even though new
 * values are drawn.
 */
#include "game/meta/PopupShopSpecial.h"

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameUtils.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/PopupType.h"
#include "game/meta/MetaUi.h"
#include "game/meta/RewardedVideo.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

/// A whole number of hundreds from `from` up to `to` (exclusive), each as likely.
int DrawHundreds(int from, int to) { return engine::Random::Range(from, to) / 100 * 100; }

void SetUsable(const engine::Ref<engine::Button>& button, bool usable) {
    if (engine::Button* b = button.Get()) b->SetInteractable(usable);
}

}  // namespace

void PopupShopSpecial::Fields(engine::FieldVisitor& v) {
    v.Field("m_textTotalCoin", m_textTotalCoin);
    v.Field("m_iconItem1", m_iconItem1);
    v.Field("m_textItem2", m_textItem2);
    v.Field("m_priceItem3", m_priceItem3);
    v.Field("m_buttonItem1", m_buttonItem1);
    v.Field("m_buttonItem2", m_buttonItem2);
    v.Field("m_buttonItem3", m_buttonItem3);
}

void PopupShopSpecial::Awake() {
    Messages("Item1Onclick", &PopupShopSpecial::Item1Onclick);
    Messages("Item2Onclick", &PopupShopSpecial::Item2Onclick);
    Messages("Item3Onclick", &PopupShopSpecial::Item3Onclick);
    Messages("BackOnclick", &PopupShopSpecial::BackOnclick);
}

void PopupShopSpecial::OnEnable() {
    m_skin = GetRandomSkin();
    m_coin = GetRandomCoin();
    m_heartPrice = GetRandomPriceHeart();
    ShowOffers();
    // Has to follow the draw of m_heartPrice, which it compares with the total. ShowOffers leaves
    // the heart button's state to this call.
    OnUpdateCoin(MainModel::totalCoin);
    MainController::updateCoinEvent.Add(this, &PopupShopSpecial::OnUpdateCoin);
    TrackingManager::SpecialShopOpen();
}

void PopupShopSpecial::OnDisable() { MainController::updateCoinEvent.Remove(this, &PopupShopSpecial::OnUpdateCoin); }

int PopupShopSpecial::GetRandomSkin() {
    const auto& premium = MainModel::storeConfig.premium_skins;
    if (premium.empty()) return -1;
    std::vector<int> missing;
    for (const auto& record : premium)
        if (!MetaUi::Contains(MainModel::unlockSkins, record.skin)) missing.push_back(record.skin);
    // With all of them owned there is still a skin to picture; ShowOffers and Item1Onclick both
    // test ownership, so it cannot be taken.
    if (missing.empty()) return premium.front().skin;
    return missing[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(missing.size())))];
}

// The division drops the last two digits: a raw 734 becomes 700 and the highest raw value, 1999,
// becomes 1900. Each result covers a hundred raw values, which holds only while both bounds are
// multiples of 100.
int PopupShopSpecial::GetRandomCoin() { return DrawHundreds(500, 2000); }

int PopupShopSpecial::GetRandomPriceHeart() { return DrawHundreds(1000, 2000); }

void PopupShopSpecial::ShowOffers() {
    const bool skinOffered = m_skin >= 0;
    if (engine::Image* icon = m_iconItem1.Get()) MetaUi::SetIcon(icon, skinOffered ? MetaUi::SkinAvatar(m_skin) : "");
    if (engine::Button* button = m_buttonItem1.Get()) button->gameObject().SetActive(skinOffered);
    // m_skinTaken is tested besides ownership because a later opening may draw another skin that
    // is not owned, and one video skin is the limit.
    SetUsable(m_buttonItem1, skinOffered && !m_skinTaken && !MetaUi::Contains(MainModel::unlockSkins, m_skin));
    MetaUi::SetText(m_textItem2, "+" + std::to_string(m_coin));
    SetUsable(m_buttonItem2, !m_coinTaken);
    MetaUi::SetText(m_priceItem3, std::to_string(m_heartPrice));
}

void PopupShopSpecial::OnUpdateCoin(int total) {
    MetaUi::SetText(m_textTotalCoin, GameUtils::CoinToString(total));
    SetUsable(m_buttonItem3, total >= m_heartPrice);
}

void PopupShopSpecial::Item1Onclick() {
    MetaUi::Click();
    if (m_skinTaken || m_skin < 0 || MetaUi::Contains(MainModel::unlockSkins, m_skin)) return;
    // Captured by value, so the video pays the skin that was on offer at the press even if m_skin
    // is drawn anew before the answer.
    const int skin = m_skin;
    RewardedVideo::Show<PopupShopSpecial>(*this, PLACEMENT_SKIN, [skin](PopupShopSpecial& shop) {
        // Tested again in the answer: two videos could have been requested before either one paid.
        if (shop.m_skinTaken) return;
        shop.m_skinTaken = true;
        MainController::BuyCoinSkin(0, skin, false);
        SetUsable(shop.m_buttonItem1, false);
        TrackingManager::WatchAd(PLACEMENT_SKIN);
    });
}

void PopupShopSpecial::Item2Onclick() {
    MetaUi::Click();
    if (m_coinTaken) return;
    const int coins = m_coin;
    RewardedVideo::Show<PopupShopSpecial>(*this, PLACEMENT_COIN, [coins](PopupShopSpecial& shop) {
        if (shop.m_coinTaken) return;
        // Marked before the coins are granted, so a repeated answer stops at the check above.
        shop.m_coinTaken = true;
        MainController::UpdateCoin(coins);
        SetUsable(shop.m_buttonItem2, false);
        TrackingManager::WatchAd(PLACEMENT_COIN);
    });
}

// No taken flag here: the price stays the same until the next opening, and the total is the only
// limit. With 2500 coins and a price of 1200, two hearts can be bought and the 100 coins left
// switch the button off.
void PopupShopSpecial::Item3Onclick() {
    MetaUi::Click();
    if (MainModel::totalCoin < m_heartPrice) return;
    MainController::UpdateCoin(-m_heartPrice);
    MainController::UpdateHeart(1);
    SetUsable(m_buttonItem3, MainModel::totalCoin >= m_heartPrice);
    TrackingManager::SpecialShopBuyLive();
}

void PopupShopSpecial::BackOnclick() {
    MetaUi::Click();
    MainController::ClosePopup(PopupType::Shop);
}

}  // namespace game
