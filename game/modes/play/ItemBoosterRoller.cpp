/*
 * Settles a reel's booster first and spins afterwards, so the movement only reveals a result that
 * is already fixed. StartRollBooster writes the draw onto the item Awake chose as target and
 * starts the tween; the tween's callback ends in CompleteRoll, which reads the reward back from
 * the item under the window. ClaimItemBoosterOnclick then asks the panel for permission, grants
 * the reward and closes the popup. OnEnable clears the previous result and has to run before each
 * new roll, because nothing else resets the completed flag.
 */
#include "game/modes/play/ItemBoosterRoller.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/play/InfiniteScroll.h"
#include "game/modes/play/ItemBoosterUI.h"
#include "game/modes/play/PanelCollectBooster.h"

namespace game {

namespace {

engine::Vector2 AnchoredPosition(engine::RectTransform& rect) { return rect.anchoredPosition(); }
void SetAnchoredPosition(engine::RectTransform& rect, engine::Vector2 position) { rect.SetAnchoredPosition(position); }
engine::Color ImageColor(engine::Image& image) { return image.color(); }
void SetImageColor(engine::Image& image, engine::Color color) { image.SetColor(color); }

}  // namespace

void ItemBoosterRoller::Fields(engine::FieldVisitor& v) {
    v.Field("m_changeBgColorTime", m_changeBgColorTime);
    v.Field("m_changeBgColorLoopCount", m_changeBgColorLoopCount);
    v.Field("m_panelGacha", m_panelGacha);
    v.Field("m_content", m_content);
    v.Field("m_collider2D", m_collider2D);
    v.Field("m_textNameBooster", m_textNameBooster);
    v.Field("m_buttonClaim", m_buttonClaim);
    v.Field("m_backgroundImage", m_backgroundImage);
}

void ItemBoosterRoller::Awake() {
    Messages("ClaimItemBoosterOnclick", &ItemBoosterRoller::ClaimItemBoosterOnclick);
    engine::RectTransform* strip = m_content.Get();
    if (!strip) {
        engine::Log::Error("ItemBoosterRoller: the reel has no strip");
        return;
    }
    std::vector<engine::RectTransform*> items;
    engine::Transform& children = strip->transform();
    for (int i = 0; i < children.childCount(); ++i) {
        if (auto* item = children.GetChild(i)->GetComponent<engine::RectTransform>()) items.push_back(item);
    }
    if (items.empty()) return;
    // The middle item shows the rolled booster; the strip rests with it at its centre, under
    // the window, so a move of whole strip heights brings it back there.
    const size_t middle = items.size() / 2;
    m_boosterTarget = items[middle]->GetComponent<ItemBoosterUI>();
    // Hands the scroll its items with the middle one first and the order otherwise kept: of five
    // items 0 1 2 3 4, middle is 2 and the list becomes 2 3 4 0 1.
    std::rotate(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(middle), items.end());
    if (auto* scroll = strip->GetComponent<InfiniteScroll>()) scroll->SetItems(items);
}

void ItemBoosterRoller::OnEnable() {
    Reward = BoosterType::Unknown;
    m_rollCompleted = false;
    m_hasClaimReward = false;
    if (engine::Text* text = m_textNameBooster.Get()) text->SetText("");
    if (engine::Button* button = m_buttonClaim.Get()) button->SetInteractable(false);
    engine::Image* background = m_backgroundImage.Get();
    const PanelCollectBooster* panel = m_panelGacha.Get();
    if (background && panel) {
        // A blink still running from an earlier roll would go on overwriting the normal colour set
        // next.
        engine::Tweens::Kill(*background);
        background->SetColor(panel->backgroundNormalColor);
    }
}

void ItemBoosterRoller::OnDisable() { StopSound(); }

void ItemBoosterRoller::StopSound() {
    if (engine::GameObject* sound = m_loopSound.Get()) engine::Destroy(sound);
    m_loopSound.Reset();
}

void ItemBoosterRoller::StartRollBooster(float duration, int slotIndex) {
    engine::RectTransform* strip = m_content.Get();
    if (!strip) return;
    // Ends the loop of an earlier roll before m_loopSound is overwritten; its reference would be
    // lost and StopSound could no longer reach it.
    StopSound();
    if (engine::GameObject* sound = SoundManager::PlaySound(ROLL_SOUND, true)) m_loopSound = *sound;
    m_boosterType = AutoFireModel::GetRandomBooster(slotIndex);
    m_boosterGachaType = AutoFireModel::CheckBoosterCategoryType(m_boosterType);
    engine::Tweens::Kill(*strip);
    // The tween's end position is absolute, so an offset left from the last roll would change the
    // distance travelled.
    strip->SetAnchoredPosition({0.0f, 0.0f});
    if (auto* scroll = strip->GetComponent<InfiniteScroll>()) scroll->Wrap();
    // The target gets the drawn kind before the strip moves, since CompleteRoll takes the reward
    // from the item and not from m_boosterType.
    if (ItemBoosterUI* target = m_boosterTarget.Get()) target->ChangeInfo(m_boosterType);
    // The strip travels 2 * duration times its own height. Five items and 3 s give 2 * 3 * 5 * 192
    // = 5760 units, which is six strips of 960. Durations should be multiples of 0.5 s: 1.25 s
    // would cover 2.5 strips and stop half a strip away from the target.
    const float items = static_cast<float>(strip->transform().childCount());
    engine::Ref<ItemBoosterRoller> self(this);
    engine::Tweens::ToProperty(*strip, &AnchoredPosition, &SetAnchoredPosition,
                               engine::Vector2{0.0f, 2.0f * duration * items * SIZE_CHILD}, duration)
        .SetUpdate(true)
        .OnComplete([self] {
            ItemBoosterRoller* reel = self.Get();
            if (!reel) return;
            // The final wrap comes before CompleteRoll, which depends on where the items stand
            // relative to the window.
            if (engine::RectTransform* moved = reel->m_content.Get()) {
                if (auto* scroll = moved->GetComponent<InfiniteScroll>()) scroll->Wrap();
            }
            reel->ChangeBackgroundEffect(reel->m_boosterGachaType);
            reel->StopSound();
            reel->CompleteRoll();
        });
}

void ItemBoosterRoller::ChangeBackgroundEffect(BoosterCategoryType type) {
    engine::Image* background = m_backgroundImage.Get();
    const PanelCollectBooster* panel = m_panelGacha.Get();
    if (type != BoosterCategoryType::Bullet || !background || !panel) return;
    // With the default values the blink takes 4 * 0.3 = 1.2 s. An even number of legs ends on the
    // colour it started from, an odd one on the bullet colour.
    engine::Tweens::ToProperty(*background, &ImageColor, &SetImageColor, panel->backgroundBulletColor,
                               m_changeBgColorTime)
        .SetLoops(m_changeBgColorLoopCount, engine::LoopType::Yoyo)
        .SetUpdate(true);
}

ItemBoosterUI* ItemBoosterRoller::ItemUnderWindow() const {
    const engine::RectTransform* strip = m_content.Get();
    const engine::RectTransform* window = m_collider2D.Get();
    engine::GameObject* item = strip && window ? InfiniteScroll::ItemUnderWindow(*strip, *window) : nullptr;
    return item ? item->GetComponent<ItemBoosterUI>() : nullptr;
}

void ItemBoosterRoller::CompleteRoll() {
    // Only the first call after OnEnable counts; later ones leave reward, name and button as they
    // are.
    if (m_rollCompleted) return;
    m_rollCompleted = true;
    // An empty booster list rolls nothing: the reel stays without a reward.
    if (m_boosterType != BoosterType::Unknown) {
        if (const ItemBoosterUI* item = ItemUnderWindow()) Reward = item->booster();
    }
    if (engine::Text* text = m_textNameBooster.Get())
        text->SetText(Reward == BoosterType::Unknown ? "" : AutoFireModel::GetBoosterNameDisplay(Reward));
    if (engine::Button* button = m_buttonClaim.Get()) button->SetInteractable(true);
}

void ItemBoosterRoller::ClaimItemBoosterOnclick() {
    const PanelCollectBooster* panel = m_panelGacha.Get();
    if (!panel || !panel->CanClaimReward() || panel->HasClaimReward()) return;
    // Set before the grant, so HasClaimReward already answers true for whatever GetReward and the
    // popup call trigger.
    m_hasClaimReward = true;
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    GetReward();
    AutoFireController::ShowPopupBooster(false);
}

void ItemBoosterRoller::GetReward() {
    // The claim button is enabled even when the roll gave nothing; such a click grants nothing and
    // still closes the popup.
    if (Reward == BoosterType::Unknown) return;
    const BoosterData row = AutoFireModel::GetBoosterData(Reward);
    AutoFireController::UpdateBoosterEffect({{row.booster, row.fromPercent}});
}

}  // namespace game
