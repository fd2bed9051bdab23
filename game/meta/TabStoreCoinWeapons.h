#pragma once

#include <string>
#include <vector>

#include "game/frame/CoinWeaponConfig.h"
#include "game/meta/StoreListTab.h"

namespace engine {
class Text;
}

namespace game {

class StoreCoinWeaponItem;

/// The coin weapons of a category ("all" when shown): a weapon can be bought once its unlock
/// order allows it, tried for a video, selected once owned, or assembled from its collection
/// pieces. The selected weapon's damage, name, level and speed are shown and the popup's
/// figure takes it. Built, it marks the weapon in use and leaves the action row as it was.
class TabStoreCoinWeapons : public StoreListTab {
    ENGINE_COMPONENT(TabStoreCoinWeapons)

public:
    static constexpr const char* PLACEMENT_TRY = "TRY_WEAPON";
    static constexpr const char* PLACEMENT_ADS = "SHOP_WEAPON_COIN";
    /// The shown damage is the weapon's damage times this.
    static constexpr int DAMAGE_SHOWN_RATIO = 10;

    /// The chosen weapon's damage as shown (the weapon's damage times DAMAGE_SHOWN_RATIO).
    engine::Ref<engine::Text> m_textDamage;
    /// The chosen weapon's name.
    engine::Ref<engine::Text> m_textName;
    /// The chosen weapon's level.
    engine::Ref<engine::Text> m_textLevel;
    /// The chosen weapon's speed, as the store record words it.
    engine::Ref<engine::Text> m_textSpeed;
    /// The category listed.
    std::string currentTab;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;

    /// Lists the records of `category` from now on (and rebuilds).
    void Init(const std::string& category);
    void OnUpdate(int weapon);
    void OnSelect(int previous, int weapon);
    void OnSelectTab(const std::string& category);

    void OnClickBuy();
    void OnclickTry();
    void OnclickAds();
    void OnclickSelect();
    /// A tile's Get button: assembles the weapon when it is ready.
    void GetWeaponOnclick(StoreCoinWeaponItem& tile);

    /// Whether a record is listed under `category`: "all", or a category text naming it.
    static bool Listed(const std::string& category, const CoinWeaponConfig& record);

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void BeginBuild() override;
    int RecordCount() const override;
    bool InitTile(StoreTile& tile, int index) override;
    void WireTile(StoreTile& tile) override;
    void SelectItem() override;

private:
    StoreCoinWeaponItem* Selected() const;

    std::vector<CoinWeaponConfig> m_records;
};

}  // namespace game
