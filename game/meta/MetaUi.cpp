/*
 * Null-tolerant helpers that popups call on their controls: a call on an empty reference or a null
 * image does nothing, so callers need no checks of their own. They hold no state, and the methods
 * taking a reference, not a pointer, expect the object to exist.
 */
#include "game/meta/MetaUi.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameExtension.h"
#include "game/frame/SoundManager.h"

namespace game {

void MetaUi::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    GameExtension::SetActive(object, shown);
}

bool MetaUi::Shown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    // Reads the object's own flag, so it can be true while a hidden parent keeps the object off
    // screen.
    return o && o->activeSelf();
}

void MetaUi::SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

void MetaUi::SetIcon(engine::Image* image, const std::string& sprite) {
    if (!image) return;
    image->gameObject().SetActive(!sprite.empty());
    if (sprite.empty()) return;
    image->SetSprite(sprite);
    // Must follow SetSprite, because the size is taken from the sprite just set.
    image->SetNativeSize();
}

void MetaUi::SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (engine::Button* b = button.Get()) b->SetInteractable(interactable);
}

engine::Tweener<float>& MetaUi::FadeImage(engine::Image& image, float alpha, float seconds) {
    return GameExtension::DOFade(image, alpha, seconds);
}

bool MetaUi::HasClip(engine::LegacyAnimation& animation, const std::string& clip) {
    if (!animation.GetState(clip) && !animation.m_clipSetName.empty()) animation.SetClipSet(animation.m_clipSetName);
    return animation.GetState(clip) != nullptr;
}

void MetaUi::Click() { SoundManager::PlayClick(); }

}  // namespace game
