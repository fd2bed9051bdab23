/*
 * Blinks a sprite between white and half-transparent grey while its object is enabled. OnEnable
 * starts an endless tween and keeps a reference to it, through which OnDisable ends it.
 */
#include "game/core/PlayerReloadBullet.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void PlayerReloadBullet::Fields(engine::FieldVisitor& v) { v.Field("m_reload", m_reload); }

void PlayerReloadBullet::OnEnable() {
    // Drops a tween left from an earlier enable, so two never drive one sprite.
    Kill();
    if (!m_reload) m_reload = GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* sprite = m_reload.Get();
    if (!sprite) return;
    sprite->SetColor(engine::Color::white());
    // The tween's functions hold a Ref, not the raw pointer, so they can tell when the sprite is
    // gone.
    const engine::Ref<engine::SpriteRenderer> target(sprite);
    auto& tween =
        engine::Tweens::To<engine::Color>([target] { return target ? target->color() : engine::Color::white(); },
                                          [target](engine::Color c) {
                                              if (engine::SpriteRenderer* s = target.Get()) s->SetColor(c);
                                          },
                                          engine::Color(0.5f, 0.5f, 0.5f, 0.5f), BLINK_SECONDS);
    // With -1 loops the tween never finishes by itself; one full blink takes twice BLINK_SECONDS,
    // 0.5 seconds.
    tween.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(*sprite);
    m_blinkReloadTweener = engine::Ref<engine::Tween>(&tween);
}

void PlayerReloadBullet::OnDisable() { Kill(); }

void PlayerReloadBullet::Kill() {
    if (engine::Tween* tween = m_blinkReloadTweener.Get()) tween->Kill();
    m_blinkReloadTweener.Reset();
}

}  // namespace game
