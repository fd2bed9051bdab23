#pragma once

#include <string>

#include "game/meta/StoreSkinTab.h"

namespace game {

class StoreCoinSkinItem;

/// The coin skins, in the store and in the weapons popup. A skin can be bought once its level
/// is passed, tried for a video, or selected once owned; a tapped tile is seen (its new dot
/// goes) and dresses the weapons popup's figure. Built, it marks the skin in use but leaves
/// the action row as it was until a tile is tapped or a skin event arrives.
class TabStoreCoinSkins : public StoreSkinTab {
    ENGINE_COMPONENT(TabStoreCoinSkins)

public:
    static constexpr const char* PLACEMENT_TRY = "TRY_SKIN";
    static constexpr const char* PLACEMENT_ADS = "SHOP_SKIN_COIN";

    /// The material of a Buy button that cannot be pressed yet.
    std::string m_materialGrayScale;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    void OnClickBuy();
    void OnclickTry();
    void OnclickAds();
    void OnclickSelect();

protected:
    void BeginBuild() override;
    int RecordCount() const override;
    bool InitTile(StoreTile& tile, int index) override;
    void SelectItem() override;
    void OnTapped(StoreTile& tile) override;

private:
    StoreCoinSkinItem* Selected() const;
};

}  // namespace game
