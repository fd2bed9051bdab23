#pragma once

#include <string>
#include <vector>

#include "engine/anim/Tweener.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class LegacyAnimation;
class GameObject;
class Image;
class SkeletonGraphic;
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
    /// Dresses a figure drawn in the UI in a skin holding a weapon; its child "weapon", when
    /// there is one, shows the weapon's picture.
    static void DressFigure(engine::SkeletonGraphic* figure, int skin, int weapon);
    /// The picture of a skin ("" when the configuration has none).
    static std::string SkinAvatar(int skin);
    /// A tab of a popup: its panel and its label.
    struct Tab {
        engine::Ref<engine::GameObject> panel;
        engine::Ref<engine::Text> label;
    };
    /// Shows the chosen tab's panel with its label in `active`; the others are hidden, their
    /// labels in `inactive`.
    static void ShowTab(const std::vector<Tab>& tabs, size_t chosen, engine::Color active, engine::Color inactive);
    /// Whether `value` is in `list`.
    static bool Contains(const std::vector<int>& list, int value);
};

}  // namespace game
