#pragma once

#include "game/frame/RescueSkinConfig.h"
#include "game/meta/StoreTile.h"

namespace game {

/// A tile of the rescue skins: locked until owned, with the level after which the skin can be
/// had for free while that level is not passed.
class StoreRescueSkinItem : public StoreTile {
    ENGINE_COMPONENT(StoreRescueSkinItem)

public:
    /// The level that unlocks the skin, hidden once it is reached.
    engine::Ref<engine::Text> m_textUnlock;
    RescueSkinConfig config;

    void Fields(engine::FieldVisitor& v) override;
    int key() const override { return config.skin; }
    void Init(const RescueSkinConfig& record, bool selected, bool unlock, bool levelUnlock);
};

}  // namespace game
