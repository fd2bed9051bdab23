/*
 * Shows one team as a store tile: its avatar, lock, unlock-level text and a notice when it can be
 * bought. Init sets all of these from the team and the flags passed in, and Unlock later clears
 * the notice.
 */
#include "game/meta/TeamItem.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/MainModel.h"
#include "game/meta/MetaUi.h"

namespace game {

void TeamItem::Fields(engine::FieldVisitor& v) {
    StoreTile::Fields(v);
    v.Field("m_noti", m_noti);
    v.Field("m_textUnlock", m_textUnlock);
    v.Field("m_spriteFrame", m_spriteFrame);
    v.Field("m_spriteFrameCheck", m_spriteFrameCheck);
}

void TeamItem::Init(const TeamInfo& team, bool selected, bool unlock, bool levelUnlock) {
    // The tile keeps its own copy, which the team tab's click handlers read later.
    teamInfo = team;
    Focus(selected);
    MetaUi::SetText(m_textUnlock, UnlockText(team.levelUnlock));
    if (engine::Text* text = m_textUnlock.Get()) text->gameObject().SetActive(!levelUnlock);
    // The notice needs the level passed and the team not yet owned; owning it or lacking the level
    // turns it off.
    const bool available = levelUnlock && !MetaUi::Contains(MainModel::unlockTeams, team.id);
    AnimationUnlock(m_textUnlock, available);
    MetaUi::Show(m_lock, !unlock);
    MetaUi::Show(m_noti, available);
    SetAvatar(team.avatar, unlock, false);
}

void TeamItem::SetSpecialFrame() {
    // An empty sprite name leaves the frame as it is, and the check mark is handled the same way.
    if (auto* own = GetComponent<engine::Image>(); own && !m_spriteFrame.empty()) own->SetSprite(m_spriteFrame);
    engine::GameObject* check = m_check.Get();
    if (auto* mark = check ? check->GetComponent<engine::Image>() : nullptr; mark && !m_spriteFrameCheck.empty())
        mark->SetSprite(m_spriteFrameCheck);
}

void TeamItem::Unlock() {
    StoreTile::Unlock();
    MetaUi::Show(m_noti, false);
}

}  // namespace game
