/*
 * Switches the blood overlay from the health event, to which it listens between Awake and
 * OnDestroy.
 */
#include "game/core/EffectRedScreen.h"

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "game/core/GameController.h"

namespace game {

void EffectRedScreen::Fields(engine::FieldVisitor& v) {
    v.Field("_img", _img);
    v.Field("_anim", _anim);
    v.Field("_spriteBloodLight", _spriteBloodLight);
    v.Field("_spriteBloodStrong", _spriteBloodStrong);
}

void EffectRedScreen::Awake() { GameController::updateHealthEvent.Add(this, &EffectRedScreen::OnUpdateHealth); }

void EffectRedScreen::OnDestroy() { GameController::updateHealthEvent.Remove(this, &EffectRedScreen::OnUpdateHealth); }

void EffectRedScreen::OnUpdateHealth(float remainHp, bool) {
    // Health is a fraction here: 0.4 hides the overlay, 0.39 and 0.1 show the light sprite, and
    // 0.09 shows the strong one. The sprite is left alone while the overlay is hidden.
    const bool shown = remainHp < SHOW_BELOW;
    engine::Image* image = _img.Get();
    if (image) image->SetEnabled(shown);
    if (engine::Behaviour* anim = _anim.Get()) anim->SetEnabled(shown);
    if (image && shown) image->SetSprite(remainHp >= STRONG_BELOW ? _spriteBloodLight : _spriteBloodStrong);
}

}  // namespace game
