/*
 * Keeps a row of category tabs in step without a common owner: the clicked tab lights itself and
 * announces its category through GameController, and tabs of other categories go dark when the
 * event reaches them.
 */
#include "game/meta/WeaponTabUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "game/core/GameController.h"
#include "game/meta/MetaUi.h"

namespace game {

void WeaponTabUI::Fields(engine::FieldVisitor& v) {
    v.Field("nameTab", nameTab);
    v.Field("isSelect", isSelect);
    v.Field("spriteOn", spriteOn);
    v.Field("spriteOff", spriteOff);
}

void WeaponTabUI::Awake() {
    Messages("OnClick", &WeaponTabUI::OnClick);
    image = GetComponent<engine::Image>();
    GameController::selectWeaponTabEvent.Add(this, &WeaponTabUI::OnSelect);
}

void WeaponTabUI::OnDestroy() { GameController::selectWeaponTabEvent.Remove(this, &WeaponTabUI::OnSelect); }

// Prepares the next opening: the "all" tab is left lit and the others dark, without announcing a
// selection.
void WeaponTabUI::OnDisable() { Light(nameTab == ALL); }

void WeaponTabUI::Light(bool on) {
    isSelect = on;
    if (engine::Image* own = image.Get()) own->SetSprite(on ? spriteOn : spriteOff);
}

void WeaponTabUI::OnClick() {
    MetaUi::Click();
    Light(true);
    GameController::SelectWeaponTab(nameTab);
}

void WeaponTabUI::OnSelect(const std::string& category) {
    // This handler only darkens; a matching tab is not lit here, because OnClick has already done
    // so.
    if (nameTab != category) Light(false);
}

}  // namespace game
