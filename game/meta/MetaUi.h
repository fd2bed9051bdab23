#pragma once

#include <string>

#include "engine/anim/Tweener.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class LegacyAnimation;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// Small steps every meta popup takes on its controls: show or hide an object, write a text,
/// show a sprite at its own size, the click sound. A missing control is skipped.
class MetaUi {
public:
    MetaUi() = delete;

    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
    static bool Shown(const engine::Ref<engine::GameObject>& object);
    static void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
    /// The sprite at its native size; an empty name hides the image (an image without a
    /// sprite would draw a plain box).
    static void SetIcon(engine::Image* image, const std::string& sprite);
    static void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable);
    /// The image's alpha to `alpha` over `seconds` (the image is the target).
    static engine::Tweener<float>& FadeImage(engine::Image& image, float alpha, float seconds);
    /// The clip is ready to play: an animation that has not woken yet (its object was never
    /// shown) loads its clip set now. False when the clip does not exist.
    static bool HasClip(engine::LegacyAnimation& animation, const std::string& clip);
    static void Click();
};

}  // namespace game
