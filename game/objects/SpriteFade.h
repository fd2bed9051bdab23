#pragma once

#include "engine/anim/Tweener.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Alpha fades of sprites for level objects (beams, glows). The sprite is the tween's target:
/// Tweens::Kill(sprite) stops the fade and destroying the sprite ends it.
class SpriteFade {
public:
    SpriteFade() = delete;

    static engine::Tweener<float>& DOFade(engine::SpriteRenderer& sprite, float alpha, float seconds);
    static float Alpha(const engine::SpriteRenderer& sprite);
    static void SetAlpha(engine::SpriteRenderer& sprite, float alpha);
};

}  // namespace game
