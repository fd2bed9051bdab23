#pragma once

#include <vector>

#include "game/frame/PremiumSkinConfig.h"
#include "game/meta/StoreSkinTab.h"

namespace game {

class StorePremiumSkinItem;

/// The premium skins: they count as owned, so a tile offers Select (unless it is the skin in
/// use) and the watch-a-video-for-coins button; the tab's figure wears the selected skin. It
/// opens on the skin in use, or on its first tile.
class TabStorePremiumSkins : public StoreSkinTab {
    ENGINE_COMPONENT(TabStorePremiumSkins)

public:
    static constexpr const char* PLACEMENT_ADS = "SHOP_PREMIUM_COIN";

    /// The chosen skin's figure.
    engine::Ref<engine::SkeletonGraphic> m_spine;
    /// The list the tab was built from.
    std::vector<PremiumSkinConfig> m_config;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    void OnclickAds();
    void OnclickSelect();

protected:
    void BeginBuild() override;
    int RecordCount() const override;
    bool InitTile(StoreTile& tile, int index) override;
    void OnCurrentTile(StoreTile& tile) override;
    void EndBuild() override;
    void SelectItem() override;

private:
    StorePremiumSkinItem* Selected() const;
};

}  // namespace game
