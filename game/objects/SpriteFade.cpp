#include "game/objects/SpriteFade.h"

#include "engine/anim/Tweens.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

float SpriteFade::Alpha(const engine::SpriteRenderer& sprite) { return sprite.color().a; }

void SpriteFade::SetAlpha(engine::SpriteRenderer& sprite, float alpha) {
    engine::Color color = sprite.color();
    color.a = alpha;
    sprite.SetColor(color);
}

engine::Tweener<float>& SpriteFade::DOFade(engine::SpriteRenderer& sprite, float alpha, float seconds) {
    return engine::Tweens::ToProperty(sprite, &SpriteFade::Alpha, &SpriteFade::SetAlpha, alpha, seconds);
}

}  // namespace game
