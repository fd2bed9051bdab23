#pragma once

#include "game/meta/StoreSkinTab.h"

namespace game {

class StoreRescueSkinItem;

/// The rescue skins: an owned one offers Select (unless in use) and the watch-a-video-for-coins
/// button; one not owned offers a trial for a video and, once its level is passed, the skin for
/// free for a video. The tab's figure wears the selected skin; it opens on the skin in use, or
/// on its first tile.
class TabStoreRescueSkins : public StoreSkinTab {
    ENGINE_COMPONENT(TabStoreRescueSkins)

public:
    static constexpr const char* PLACEMENT_TRY = "SHOP_RESCUE_TRY_SKIN";
    static constexpr const char* PLACEMENT_ADS = "SHOP_RESCUE_COIN";
    static constexpr const char* PLACEMENT_GET_FREE = "UNLOCK_SKIN";

    /// The get-for-a-video button, shown for a skin not owned whose level is passed.
    engine::Ref<engine::GameObject> m_buttonGetFree;
    /// The chosen skin's figure.
    engine::Ref<engine::SkeletonGraphic> m_spine;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    void OnclickTry();
    void OnclickAds();
    void OnclickSelect();
    void OnClickGetFree();

protected:
    int RecordCount() const override;
    bool InitTile(StoreTile& tile, int index) override;
    void OnCurrentTile(StoreTile& tile) override;
    void EndBuild() override;
    void SelectItem() override;

private:
    StoreRescueSkinItem* Selected() const;
};

}  // namespace game
