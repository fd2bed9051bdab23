/*
 * Fills a premium skin tile: `active` decides only the picture's colour, and the lock is hidden
 * either way.
 */
#include "game/meta/StorePremiumSkinItem.h"

#include "game/meta/MetaUi.h"

namespace game {

void StorePremiumSkinItem::Init(const PremiumSkinConfig& record, bool active, bool selected) {
    config = record;
    Focus(selected);
    MetaUi::Show(m_lock, false);
    SetAvatar(MetaUi::SkinAvatar(record.skin), active);
}

}  // namespace game
