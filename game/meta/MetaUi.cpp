#include "game/meta/MetaUi.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {
float Alpha(engine::Image& image) { return image.color().a; }
void SetAlpha(engine::Image& image, float alpha) {
    engine::Color color = image.color();
    color.a = alpha;
    image.SetColor(color);
}
}  // namespace

void MetaUi::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

bool MetaUi::Shown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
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
    image->SetNativeSize();
}

void MetaUi::SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (engine::Button* b = button.Get()) b->SetInteractable(interactable);
}

engine::Tweener<float>& MetaUi::FadeImage(engine::Image& image, float alpha, float seconds) {
    return engine::Tweens::ToProperty(image, &Alpha, &SetAlpha, alpha, seconds);
}

bool MetaUi::HasClip(engine::LegacyAnimation& animation, const std::string& clip) {
    if (!animation.GetState(clip) && !animation.m_clipSetName.empty()) animation.SetClipSet(animation.m_clipSetName);
    return animation.GetState(clip) != nullptr;
}

void MetaUi::Click() { SoundManager::PlaySound(GameConstant::AUDIO_CLICK); }

}  // namespace game
