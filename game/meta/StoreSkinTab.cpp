/*
 * Keeps the selected skin tile and the action row in step with the skin events, between Subscribe
 * and Unsubscribe. Both handlers compare the event's skins with the selected tile's key, so events
 * about other skins change nothing here.
 */
#include "game/meta/StoreSkinTab.h"

#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/meta/MetaUi.h"
#include "game/meta/StoreTile.h"

namespace game {

void StoreSkinTab::Subscribe() {
    MainController::updateStoreSkinEvent.Add(this, &StoreSkinTab::OnUpdate);
    MainController::changeSkinEvent.Add(this, &StoreSkinTab::OnSelect);
}

void StoreSkinTab::Unsubscribe() {
    MainController::updateStoreSkinEvent.Remove(this, &StoreSkinTab::OnUpdate);
    MainController::changeSkinEvent.Remove(this, &StoreSkinTab::OnSelect);
}

void StoreSkinTab::OnUpdate(int skin) {
    StoreTile* tile = selected();
    if (!tile || tile->key() != skin) return;
    SelectItem();
    tile->Unlock();
}

// The row depends on which skin is in use, so it is refreshed both when the selected tile's skin
// stops being used and when it starts.
void StoreSkinTab::OnSelect(int previous, int skin) {
    const StoreTile* tile = selected();
    if (tile && (tile->key() == previous || tile->key() == skin)) SelectItem();
}

void StoreSkinTab::DressPreview(const engine::Ref<engine::SkeletonGraphic>& preview, int skin) {
    MetaUi::DressFigure(preview.Get(), skin, MainModel::currentWeapon());
}

bool StoreSkinTab::Owned(int skin) { return MetaUi::Contains(MainModel::unlockSkins, skin); }

bool StoreSkinTab::InUse(int skin) { return skin == MainModel::currentSkin(); }

void StoreSkinTab::TapCurrentOrFirst(StoreTile* current) {
    if (current) {
        ItemOnclick(*current);
        return;
    }
    // A tile tapped while the list was still being built stays selected; the first tile is only a
    // fallback.
    if (selected()) return;
    const std::vector<StoreTile*> made = tiles();
    if (!made.empty()) ItemOnclick(*made.front());
}

}  // namespace game
