/*
 * Fills one wheel segment with a weapon's picture and a random piece count, or empties it. The
 * drawn count is kept in pieceWeapon as well as written on the label, so the two agree.
 */
#include "game/meta/ItemSpin.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/ConfigLoader.h"
#include "game/meta/MetaUi.h"

namespace game {

void ItemSpin::Fields(engine::FieldVisitor& v) {
    v.Field("m_iconWeapon", m_iconWeapon);
    v.Field("m_textPuzzle", m_textPuzzle);
}

void ItemSpin::Initialized(int weaponId) {
    config = weaponId;
    const GameConfigObject* games = ConfigLoader::Games();
    const std::string avatar = games ? games->GetWeaponAvatar(weaponId) : "";
    // The picture fills the segment's icon box: the segments sit close together on the wheel.
    if (engine::Image* icon = m_iconWeapon.Get()) {
        // A weapon without a picture hides the icon; a later one with a picture shows it again.
        icon->gameObject().SetActive(!avatar.empty());
        icon->SetSprite(avatar);
    }
    RandomPieceWeapon();
}

void ItemSpin::RandomPieceWeapon() {
    // The upper bound is exclusive, so the draw is 1 or 2.
    pieceWeapon = engine::Random::Range(1, 3);
    MetaUi::SetText(m_textPuzzle, "X" + std::to_string(pieceWeapon));
}

void ItemSpin::Clear() {
    config = -1;
    pieceWeapon = 0;
    MetaUi::SetIcon(m_iconWeapon.Get(), "");
    MetaUi::SetText(m_textPuzzle, "");
}

}  // namespace game
