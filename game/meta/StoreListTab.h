#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class StoreTile;

/// A list of the store screens: one tile per record, rebuilt from nothing every time the tab
/// shows (one tile a frame, after a frame), one selected tile, and the row of actions under the
/// list (Select, Buy, Try and a watch-a-video-for-coins button). The skin tabs, the coin
/// weapons tab and the teams tab are such lists; each says what its records are, how a tile is
/// set up and what the row offers for the selected one.
class StoreListTab : public engine::Behaviour {
public:
    /// The coins every watch-a-video-for-coins button of these lists grants, whatever it reads.
    static constexpr int VIDEO_COINS = 500;

    /// The tile template (kept outside the list) and the list's parent.
    engine::Ref<engine::GameObject> m_item;
    /// Parent of the tab's tiles.
    engine::Ref<engine::Transform> m_content;
    /// The select button, shown for an owned choice not in use.
    engine::Ref<engine::GameObject> m_buttonSelect;
    /// Its child "text-price" shows the price.
    engine::Ref<engine::GameObject> m_buttonBuy;
    /// The try button, shown for a choice not owned.
    engine::Ref<engine::GameObject> m_buttonTry;
    /// Optional; its child "text-coin-ads" shows the coins it offers.
    engine::Ref<engine::GameObject> m_buttonAds;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Stops a build under way and starts a new one.
    void Init();
    /// A tile was tapped: click, the selection mark moves to it, it becomes the selected tile
    /// and the action row follows it.
    void ItemOnclick(StoreTile& tile);
    StoreTile* selected() const;
    bool building() const { return m_building; }
    /// The tiles of the list, in order (those of a build under way included).
    std::vector<StoreTile*> tiles() const;

protected:
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    /// Read once a build starts, after its first frame.
    virtual void BeginBuild() {}
    virtual int RecordCount() const = 0;
    /// Sets up the new tile of record `index`; true for the record in use (the selected skin,
    /// weapon or team).
    virtual bool InitTile(StoreTile& tile, int index) = 0;
    /// The tile of the record in use was made: it becomes the selected tile (without a tap).
    virtual void OnCurrentTile(StoreTile& tile);
    virtual void EndBuild() {}
    /// The action row for the selected tile.
    virtual void SelectItem() = 0;
    /// A tap on a tile, before it is selected.
    virtual void OnTapped(StoreTile& /*tile*/) {}
    /// A new tile's own controls are wired (beyond the tap, which always is).
    virtual void WireTile(StoreTile& /*tile*/) {}

    void SetSelected(StoreTile* tile);
    /// The action row's watch-a-video button reads `coins`.
    void SetAdsLabel(int coins) const;
    /// The Buy button reads the price; a greyed one cannot be pressed and takes `grayMaterial`.
    void SetBuy(int price, bool usable, const std::string& grayMaterial = "") const;

private:
    engine::Routine ICreateItem();
    void Clear();

    engine::Ref<StoreTile> m_selected;
    bool m_building = false;
};

}  // namespace game
