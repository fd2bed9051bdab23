/*
 * Runs the coin skins list: it supplies the records to the tile build, sets the action row for the
 * selected tile and handles the row's buttons. The handlers are registered by name in Awake and
 * start from the selected tile, except the video for coins, which needs none. Purchases, trials
 * and selections go through MainController, and the skin events it shares with the list bring the
 * row up to date.
 */
#include "game/meta/TabStoreCoinSkins.h"

#include "engine/core/FieldVisitor.h"
#include "game/core/GameController.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/PopupType.h"
#include "game/meta/MetaUi.h"
#include "game/meta/RewardedVideo.h"
#include "game/meta/StoreCoinSkinItem.h"
#include "game/services/TrackingManager.h"

namespace game {

void TabStoreCoinSkins::Fields(engine::FieldVisitor& v) {
    StoreListTab::Fields(v);
    v.Field("m_materialGrayScale", m_materialGrayScale);
}

void TabStoreCoinSkins::Awake() {
    Messages("OnClickBuy", &TabStoreCoinSkins::OnClickBuy);
    Messages("OnclickTry", &TabStoreCoinSkins::OnclickTry);
    Messages("OnclickAds", &TabStoreCoinSkins::OnclickAds);
    Messages("OnclickSelect", &TabStoreCoinSkins::OnclickSelect);
}

// Runs before the first InitTile, which reads MainModel::mapLevel; the returned value isn't used.
void TabStoreCoinSkins::BeginBuild() { MainModel::GetMapLevel(); }

int TabStoreCoinSkins::RecordCount() const { return static_cast<int>(MainModel::storeConfig.coin_skins.size()); }

bool TabStoreCoinSkins::InitTile(StoreTile& tile, int index) {
    const CoinSkinConfig& record = MainModel::storeConfig.coin_skins[static_cast<size_t>(index)];
    const bool current = InUse(record.skin);
    // The cast is unchecked, so the tile template must carry a StoreCoinSkinItem. The level test
    // is strict: a skin of level 5 counts as unlocked from mapLevel 6.
    static_cast<StoreCoinSkinItem&>(tile).Init(record, current, Owned(record.skin), record.level < MainModel::mapLevel);
    return current;
}

StoreCoinSkinItem* TabStoreCoinSkins::Selected() const { return static_cast<StoreCoinSkinItem*>(selected()); }

void TabStoreCoinSkins::OnTapped(StoreTile& tile) { static_cast<StoreCoinSkinItem&>(tile).Notice(); }

void TabStoreCoinSkins::SelectItem() {
    const StoreCoinSkinItem* tile = Selected();
    if (!tile) return;
    const CoinSkinConfig& record = tile->config;
    const bool owned = Owned(record.skin);
    // An owned skin in use shows just the video button, an owned one not in use adds Select, and
    // one not owned shows Buy and Try.
    MetaUi::Show(m_buttonSelect, owned && !InUse(record.skin));
    MetaUi::Show(m_buttonBuy, !owned);
    MetaUi::Show(m_buttonTry, !owned);
    MetaUi::Show(m_buttonAds, owned);
    SetAdsLabel(record.coin_ads);
    // Only the level greys the button; whether the coins suffice is checked when it is pressed.
    SetBuy(record.price, record.level < MainModel::mapLevel, m_materialGrayScale);
    GameController::SelectSkin(record.skin);
}

void TabStoreCoinSkins::OnClickBuy() {
    MetaUi::Click();
    const StoreCoinSkinItem* tile = Selected();
    if (!tile) return;
    // Having exactly the price is enough: 300 coins buy a skin costing 300, while 299 open the
    // WatchAds popup.
    if (MainModel::totalCoin < tile->config.price) {
        MainController::OpenPopup(PopupType::WatchAds);
        return;
    }
    MainController::BuyCoinSkin(tile->config.price, tile->config.skin, true);
}

void TabStoreCoinSkins::OnclickTry() {
    MetaUi::Click();
    const StoreCoinSkinItem* tile = Selected();
    if (!tile) return;
    // Copied now, since another tile may be selected by the time the video ends.
    const int skin = tile->config.skin;
    RewardedVideo::Offer<TabStoreCoinSkins>(
        *this, PLACEMENT_TRY,
        [skin](TabStoreCoinSkins&) {
            TrackingManager::WatchAd(PLACEMENT_TRY);
            MainController::TrySkin(skin);
        },
        [skin](TabStoreCoinSkins&) { MainController::TrySkin(skin); });
}

void TabStoreCoinSkins::OnclickAds() {
    MetaUi::Click();
    RewardedVideo::Offer<TabStoreCoinSkins>(
        *this, PLACEMENT_ADS,
        [](TabStoreCoinSkins&) {
            MainController::BonusCoin(VIDEO_COINS);
            TrackingManager::WatchAd(PLACEMENT_ADS);
        },
        [](TabStoreCoinSkins&) { MainController::BonusCoin(VIDEO_COINS); });
}

void TabStoreCoinSkins::OnclickSelect() {
    MetaUi::Click();
    if (const StoreCoinSkinItem* tile = Selected()) MainController::SelectSkin(tile->config.skin);
}

}  // namespace game
