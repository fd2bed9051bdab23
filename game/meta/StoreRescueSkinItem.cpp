/*
 * Fills a rescue skin tile from its record, with the lock and the level text driven by separate
 * flags.
 */
#include "game/meta/StoreRescueSkinItem.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/meta/MetaUi.h"

namespace game {

void StoreRescueSkinItem::Fields(engine::FieldVisitor& v) {
    StoreTile::Fields(v);
    v.Field("m_textUnlock", m_textUnlock);
}

void StoreRescueSkinItem::Init(const RescueSkinConfig& record, bool selected, bool unlock, bool levelUnlock) {
    config = record;
    Focus(selected);
    MetaUi::SetText(m_textUnlock, UnlockText(record.level));
    // A skin whose level is reached but which isn't owned loses this text and keeps its lock.
    if (engine::Text* text = m_textUnlock.Get()) text->gameObject().SetActive(!levelUnlock);
    MetaUi::Show(m_lock, !unlock);
    SetAvatar(MetaUi::SkinAvatar(record.skin), unlock);
}

}  // namespace game
