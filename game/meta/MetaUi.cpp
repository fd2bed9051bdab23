#include "game/meta/MetaUi.h"

#include <algorithm>

#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/DecimalText.h"
#include "game/frame/GameExtension.h"
#include "game/frame/SoundManager.h"
#include "game/meta/WeaponPrize.h"

namespace game {

namespace {
constexpr const char* FIGURE_WEAPON_CHILD = "weapon";
}  // namespace

void MetaUi::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    GameExtension::SetActive(object, shown);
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
    return GameExtension::DOFade(image, alpha, seconds);
}

bool MetaUi::HasClip(engine::LegacyAnimation& animation, const std::string& clip) {
    if (!animation.GetState(clip) && !animation.m_clipSetName.empty()) animation.SetClipSet(animation.m_clipSetName);
    return animation.GetState(clip) != nullptr;
}

void MetaUi::Click() { SoundManager::PlayClick(); }

void MetaUi::DressFigure(engine::SkeletonGraphic* figure, int skin, int weapon) {
    if (!figure) return;
    GameExtension::SetMixSkin(*figure, DecimalText::FromInt(skin), "gun_" + DecimalText::FromInt(weapon));
    if (engine::Transform* held = figure->transform().Find(FIGURE_WEAPON_CHILD))
        SetIcon(held->GetComponent<engine::Image>(), WeaponPrize::Avatar(weapon));
}

void MetaUi::ShowTab(const std::vector<Tab>& tabs, size_t chosen, engine::Color active, engine::Color inactive) {
    for (const Tab& tab : tabs) {
        Show(tab.panel, false);
        if (engine::Text* label = tab.label.Get()) label->SetColor(inactive);
    }
    if (chosen >= tabs.size()) return;
    if (engine::Text* label = tabs[chosen].label.Get()) label->SetColor(active);
    Show(tabs[chosen].panel, true);
}

std::string MetaUi::SkinAvatar(int skin) {
    const GameConfigObject* games = ConfigLoader::Games();
    return games ? games->GetPlayerAvatar(skin) : "";
}

bool MetaUi::Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace game
