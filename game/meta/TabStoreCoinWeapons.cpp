/*
 * Builds the coin weapon tiles of one category and drives the action row for the tile picked.
 * BeginBuild filters the store config into m_records, and RecordCount and InitTile then work on
 * that filtered list by index. SelectItem redraws the row and the weapon's texts from the selected
 * tile's record, asking for ownership and the weapon in use anew each time. The event handlers
 * call it again when something about the selected weapon changes, while the click handlers pass
 * the tile's skin on to MainController.
 */
#include "game/meta/TabStoreCoinWeapons.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/PopupType.h"
#include "game/meta/MetaUi.h"
#include "game/meta/RewardedVideo.h"
#include "game/meta/StoreCoinWeaponItem.h"
#include "game/meta/WeaponPrize.h"
#include "game/meta/WeaponTabUI.h"
#include "game/services/TrackingManager.h"

namespace game {

void TabStoreCoinWeapons::Fields(engine::FieldVisitor& v) {
    StoreListTab::Fields(v);
    v.Field("m_textDamage", m_textDamage);
    v.Field("m_textName", m_textName);
    v.Field("m_textLevel", m_textLevel);
    v.Field("m_textSpeed", m_textSpeed);
}

void TabStoreCoinWeapons::Awake() {
    Messages("OnClickBuy", &TabStoreCoinWeapons::OnClickBuy);
    Messages("OnclickTry", &TabStoreCoinWeapons::OnclickTry);
    Messages("OnclickAds", &TabStoreCoinWeapons::OnclickAds);
    Messages("OnclickSelect", &TabStoreCoinWeapons::OnclickSelect);
}

// The category goes back to "all" before the base class enables, so a category picked earlier does
// not outlive hiding the tab.
void TabStoreCoinWeapons::OnEnable() {
    currentTab = WeaponTabUI::ALL;
    StoreListTab::OnEnable();
}

// Every Add here has its matching Remove in Unsubscribe; change the two lists together, or an
// event keeps calling a tab that has been switched off.
void TabStoreCoinWeapons::Subscribe() {
    MainController::updateStoreWeaponEvent.Add(this, &TabStoreCoinWeapons::OnUpdate);
    MainController::changeWeaponEvent.Add(this, &TabStoreCoinWeapons::OnSelect);
    GameController::selectWeaponTabEvent.Add(this, &TabStoreCoinWeapons::OnSelectTab);
}

void TabStoreCoinWeapons::Unsubscribe() {
    MainController::updateStoreWeaponEvent.Remove(this, &TabStoreCoinWeapons::OnUpdate);
    MainController::changeWeaponEvent.Remove(this, &TabStoreCoinWeapons::OnSelect);
    GameController::selectWeaponTabEvent.Remove(this, &TabStoreCoinWeapons::OnSelectTab);
}

// The search runs for the record's name inside the category text, not the other way round: a
// category "Pistol,Rifle" lists a record named "Rifle", while a category "Rif" does not.
bool TabStoreCoinWeapons::Listed(const std::string& category, const CoinWeaponConfig& record) {
    return category == WeaponTabUI::ALL || category.find(record.name) != std::string::npos;
}

// The category has to be stored before the rebuild, because BeginBuild filters by currentTab.
void TabStoreCoinWeapons::Init(const std::string& category) {
    currentTab = category;
    StoreListTab::Init();
}

// Clearing first keeps a rebuild from listing weapons twice. Tile indexes count the filtered
// records: if only the config's records 2 and 5 are listed, they become tiles 0 and 1.
void TabStoreCoinWeapons::BeginBuild() {
    m_records.clear();
    for (const CoinWeaponConfig& record : MainModel::storeConfig.coin_weapons)
        if (Listed(currentTab, record)) m_records.push_back(record);
}

int TabStoreCoinWeapons::RecordCount() const { return static_cast<int>(m_records.size()); }

// The index must lie below RecordCount(), as the lookup is unchecked. The result tells the base
// class whether this tile holds the weapon in use.
bool TabStoreCoinWeapons::InitTile(StoreTile& tile, int index) {
    const CoinWeaponConfig& record = m_records[static_cast<size_t>(index)];
    const bool current = record.skin == MainModel::currentWeapon();
    static_cast<StoreCoinWeaponItem&>(tile).Init(record, current, WeaponPrize::IsOwned(record.skin));
    return current;
}

void TabStoreCoinWeapons::WireTile(StoreTile& tile) {
    auto& item = static_cast<StoreCoinWeaponItem&>(tile);
    engine::GameObject* get = item.m_buttonGet.Get();
    auto* button = get ? get->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // The listener keeps Refs and resolves both at click time, so a click does nothing once the
    // tab or the tile can no longer be reached.
    engine::Ref<TabStoreCoinWeapons> self(*this);
    engine::Ref<StoreCoinWeaponItem> owner(item);
    button->onClick().AddListener([self, owner] {
        TabStoreCoinWeapons* tab = self.Get();
        StoreCoinWeaponItem* t = owner.Get();
        if (tab && t) tab->GetWeaponOnclick(*t);
    });
}

StoreCoinWeaponItem* TabStoreCoinWeapons::Selected() const { return static_cast<StoreCoinWeaponItem*>(selected()); }

void TabStoreCoinWeapons::SelectItem() {
    const StoreCoinWeaponItem* tile = Selected();
    if (!tile) return;
    const CoinWeaponConfig& record = tile->config;
    const bool owned = WeaponPrize::IsOwned(record.skin);
    const ConfigLoader* loader = ConfigLoader::instance.Get();
    const bool allowed = loader && loader->weaponOrder.CanUnlock(record.id, record.name);
    // An owned weapon shows Ads, plus Select unless it is in use. One not owned shows Try, plus
    // Buy if the unlock order allows it; without a config loader Buy stays hidden.
    MetaUi::Show(m_buttonSelect, owned && record.skin != MainModel::currentWeapon());
    MetaUi::Show(m_buttonBuy, allowed && !owned);
    MetaUi::Show(m_buttonTry, !owned);
    MetaUi::Show(m_buttonAds, owned);
    SetAdsLabel(record.coin_ads);
    // The flag can be fixed at true because a weapon that may not be bought has its Buy button
    // hidden above.
    SetBuy(record.price, true);
    GameController::SelectWeapon(record.skin);
    const GameConfigObject* games = ConfigLoader::Games();
    const std::optional<WeaponInfo> info = games ? games->GetWeapon(record.skin) : std::nullopt;
    // A damage of 12 comes out as 120; a weapon the game config does not know, or a missing
    // config, gives 0.
    MetaUi::SetText(m_textDamage, std::to_string(info ? info->damage * DAMAGE_SHOWN_RATIO : 0));
    MetaUi::SetText(m_textName, record.name);
    MetaUi::SetText(m_textSpeed, record.speed);
    MetaUi::SetText(m_textLevel, std::to_string(record.level));
}

// Only the selected tile is refreshed, and news of another weapon is ignored. SelectItem reads
// ownership again, which swaps Buy and Try for the owned buttons.
void TabStoreCoinWeapons::OnUpdate(int weapon) {
    StoreCoinWeaponItem* tile = Selected();
    if (!tile || tile->config.skin != weapon) return;
    SelectItem();
    tile->Unlock();
}

// Both weapons matter because Select appears for the one left and disappears for the one taken up.
// On a change from 3 to 7, a selected tile 5 needs no redraw.
void TabStoreCoinWeapons::OnSelect(int previous, int weapon) {
    const StoreCoinWeaponItem* tile = Selected();
    if (tile && (tile->config.skin == previous || tile->config.skin == weapon)) SelectItem();
}

void TabStoreCoinWeapons::OnSelectTab(const std::string& category) {
    if (category == currentTab) return;
    Init(category);
}

void TabStoreCoinWeapons::OnClickBuy() {
    MetaUi::Click();
    const StoreCoinWeaponItem* tile = Selected();
    if (!tile) return;
    // Having exactly the price is enough: 500 coins buy a weapon at 500, while 499 open the popup
    // instead.
    if (MainModel::totalCoin < tile->config.price) {
        MainController::OpenPopup(PopupType::WatchAds);
        return;
    }
    MainController::BuyCoinWeapon(tile->config.price, tile->config.skin, true);
}

void TabStoreCoinWeapons::OnclickTry() {
    MetaUi::Click();
    const StoreCoinWeaponItem* tile = Selected();
    if (!tile) return;
    // The skin is copied out so that the callbacks try the weapon selected at the click, even if
    // another tile is selected by the time they run.
    const int weapon = tile->config.skin;
    RewardedVideo::Offer<TabStoreCoinWeapons>(
        *this, PLACEMENT_TRY,
        [weapon](TabStoreCoinWeapons&) {
            TrackingManager::WatchAd(PLACEMENT_TRY);
            MainController::TryWeapon(weapon);
        },
        [weapon](TabStoreCoinWeapons&) { MainController::TryWeapon(weapon); });
}

void TabStoreCoinWeapons::OnclickAds() {
    MetaUi::Click();
    RewardedVideo::Offer<TabStoreCoinWeapons>(
        *this, PLACEMENT_ADS,
        [](TabStoreCoinWeapons&) {
            MainController::BonusCoin(VIDEO_COINS);
            TrackingManager::WatchAd(PLACEMENT_ADS);
        },
        [](TabStoreCoinWeapons&) { MainController::BonusCoin(VIDEO_COINS); });
}

void TabStoreCoinWeapons::OnclickSelect() {
    const StoreCoinWeaponItem* tile = Selected();
    if (!tile) return;
    MetaUi::Click();
    MainController::SelectWeapon(tile->config.skin);
}

// Assembling takes the weapon's own pieces: the pieces gathered for other weapons stay theirs.
void TabStoreCoinWeapons::GetWeaponOnclick(StoreCoinWeaponItem& tile) {
    if (!tile.IsCollection()) return;
    // A copy, so the skin, piece count and id stay fixed whatever the calls below do to the tile.
    const CoinWeaponConfig record = tile.config;
    tile.GetCollection();
    // The count goes in negated to take pieces away: a weapon that needs 20 passes -20. The price
    // below is 0 because the pieces pay for it.
    MainModel::UpdateCollectionPieceSkin(record.skin, -record.collection);
    MainController::BuyCoinWeapon(0, record.skin, false);
    GameController::UnlockWeapon(record.id);
}

}  // namespace game
