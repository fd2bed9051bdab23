/*
 * Draws one weapon of the strip from its id and switches its highlight, which stays dark after
 * Initialized until ShowLight(true).
 */
#include "game/modes/play/ItemWeaponChallenge.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/frame/ConfigLoader.h"

namespace game {

void ItemWeaponChallenge::Fields(engine::FieldVisitor& v) {
    v.Field("skin", skin);
    v.Field("m_iconWeapon", m_iconWeapon);
    v.Field("m_light", m_light);
}

void ItemWeaponChallenge::Initialized(int id) {
    skin = id;
    const GameConfigObject* games = ConfigLoader::Games();
    // Without a games configuration the icon keeps its former sprite, but the id is still stored.
    if (engine::Image* icon = m_iconWeapon.Get(); icon && games) icon->SetSprite(games->GetWeaponAvatar(id));
    ShowLight(false);
}

void ItemWeaponChallenge::ShowLight(bool show) {
    if (engine::GameObject* light = m_light.Get()) light->SetActive(show);
}

}  // namespace game
