#pragma once

#include "game/frame/CoinSkinConfig.h"
#include "game/meta/StoreTile.h"

namespace game {

/// A tile of the coin skins: the skin's picture, its lock until bought, the unlock level while
/// it is not on sale yet, and the dot of a skin newly on sale, which goes once the tile is
/// tapped. A skin newly on sale plays its unlock text's animation each time the list is built
/// until the store has been closed at this map level.
class StoreCoinSkinItem : public StoreTile {
    ENGINE_COMPONENT(StoreCoinSkinItem)

public:
    /// The dot of a newly unlocked skin.
    engine::Ref<engine::GameObject> m_noti;
    /// The level that unlocks the skin, hidden once it is reached.
    engine::Ref<engine::Text> m_textUnlock;
    CoinSkinConfig config;

    void Fields(engine::FieldVisitor& v) override;
    int key() const override { return config.skin; }

    void Init(const CoinSkinConfig& record, bool selected, bool unlock, bool levelUnlock);
    /// The tile was tapped: a skin newly on sale is seen (stored), and the home store button
    /// refreshes its badge.
    void Notice();
};

}  // namespace game
