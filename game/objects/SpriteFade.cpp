/*
 * Fades a sprite by handing the tween a getter and a setter for its alpha, and returns the tween
 * so that the caller can add a delay, an ease or callbacks.
 */
#include "game/objects/SpriteFade.h"

#include "engine/anim/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/GameExtension.h"

namespace game {

float SpriteFade::Alpha(const engine::SpriteRenderer& sprite) { return sprite.color().a; }

void SpriteFade::SetAlpha(engine::SpriteRenderer& sprite, float alpha) { GameExtension::SetSpriteAlpha(sprite, alpha); }

engine::Tweener<float>& SpriteFade::DOFade(engine::SpriteRenderer& sprite, float alpha, float seconds) {
    return engine::Tweens::ToProperty(sprite, &SpriteFade::Alpha, &SpriteFade::SetAlpha, alpha, seconds);
}

}  // namespace game
