#pragma once

#include <functional>
#include <string>

#include "engine/anim/Tweener.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class LegacyAnimation;
class SkeletonAnimation;
class SkeletonGraphic;
class SkeletonComponent;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

/// Helpers on engine objects: skins of skeletal characters, fill and scale tweens of UI
/// elements, a legacy clip played in real time, the alpha of a sprite or an image, and an object
/// shown or hidden when there is one.
class GameExtension {
public:
    GameExtension() = delete;

    /// Dresses a UI skeleton in the data's skin `skinName` (through a new skin "new-skin").
    static void SetSkin(engine::SkeletonGraphic& skeleton, const std::string& skinName);
    /// Dresses a world skeleton in the data's skin `skinName` (through a new skin "character-base").
    static void SetSkin(engine::SkeletonAnimation& skeleton, const std::string& skinName);
    /// Dresses a skeleton in a character skin and then a weapon skin (new skin "character-base").
    static void SetMixSkin(engine::SkeletonAnimation& skeleton, const std::string& skinName, const std::string& weapon);
    static void SetMixSkin(engine::SkeletonGraphic& skeleton, const std::string& skinName, const std::string& weapon);
    /// Tweens the image's fill amount to `endValue` clamped to 0..1 (default ease; the image is
    /// the target).
    static engine::Tweener<float>& DOFillAmount(engine::Image& image, float endValue, float duration);
    /// Sets the uniform scale to `startValue` now, then tweens it to `endValue` after `delay`,
    /// in unscaled time.
    static engine::Tweener<engine::Vector3>& ScaleObject(engine::Transform& transform, float startValue, float endValue,
                                                         float duration, float delay,
                                                         std::function<void()> onCompleted = nullptr);
    /// A sequence for the caller to start: plays the clip in real time (or, with `useTimeScale`,
    /// just starts it) and calls `onComplete` a frame after a non-looping clip has played out.
    static engine::Routine Play(engine::Ref<engine::LegacyAnimation> animation, std::string clipName, bool useTimeScale,
                                std::function<void()> onComplete = nullptr);
    /// Sets the sprite colour's alpha, keeping red, green and blue.
    static void SetSpriteAlpha(engine::SpriteRenderer& sprite, float alpha);
    /// The image colour's alpha, and the same set keeping red, green and blue (the pair a fade
    /// tween of the image reads and writes).
    static float ImageAlpha(const engine::Image& image);
    static void SetImageAlpha(engine::Image& image, float alpha);
    /// Tweens the image colour's alpha to `alpha` (the image is the target).
    static engine::Tweener<float>& DOFade(engine::Image& image, float alpha, float duration);
    /// Shows or hides the object; does nothing without one.
    static void SetActive(engine::GameObject* object, bool active);
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);

private:
    static void Dress(engine::SkeletonComponent& skeleton, const std::string& newSkin, const std::string& first,
                      const std::string* second);
};

}  // namespace game
