#pragma once

#include "engine/core/Ref.h"
#include "game/meta/StoreListTab.h"

namespace engine {
class SkeletonGraphic;
}

namespace game {

/// What the three skin lists share: they follow the skin events (a skin bought, selected or
/// tried refreshes the selected tile and the action row), and the premium and rescue lists
/// dress their own figure in the selected skin.
class StoreSkinTab : public StoreListTab {
public:
    void OnUpdate(int skin);
    void OnSelect(int previous, int skin);

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    /// The figure wears `skin` with the weapon in use.
    static void DressPreview(const engine::Ref<engine::SkeletonGraphic>& preview, int skin);
    static bool Owned(int skin);
    static bool InUse(int skin);
    /// The premium and rescue lists: the record in use is tapped as it is made; with none, the
    /// first tile once the list is built.
    void TapCurrentOrFirst(StoreTile* current);
};

}  // namespace game
