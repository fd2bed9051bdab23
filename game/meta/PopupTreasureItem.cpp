/*
 * Runs one chest whose opening is driven by the cover's animation. Waking looks up the child parts
 * by path and subscribes to the cover's completion event. Opening only starts the animation; when
 * it completes, the handler swaps the cover for the gift and plays the sound. Init closes the
 * chest again, so the same object can be reused.
 */
#include "game/meta/PopupTreasureItem.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/SoundManager.h"
#include "game/meta/MetaUi.h"

namespace game {

namespace {
constexpr const char* SOUND_OPENED = "spin-win";

// Gives null both when the path has no child and when the child lacks the component, which is why
// the cover is tested before each use.
template <class T>
T* Find(engine::Transform& root, const char* path) {
    engine::Transform* child = root.Find(path);
    return child ? child->GetComponent<T>() : nullptr;
}
}  // namespace

void PopupTreasureItem::Awake() { InitComponent(); }

// Undoes the subscription made in InitComponent, so the cover's state keeps no callback to a
// destroyed chest.
void PopupTreasureItem::OnDestroy() {
    if (engine::SkeletonGraphic* cover = m_cover.Get())
        if (engine::AnimationState* state = cover->state())
            state->complete.Remove(this, &PopupTreasureItem::OnComplete);
}

void PopupTreasureItem::InitComponent() {
    engine::Transform& root = transform();
    m_cover = Find<engine::SkeletonGraphic>(root, "cover");
    engine::Transform* gift = root.Find("fx");
    m_gift = gift ? &gift->gameObject() : nullptr;
    m_giftIcon = Find<engine::Image>(root, "fx/icon");
    m_text = Find<engine::Text>(root, "fx/text");
    // The cover may wake after this chest: its skeleton is made here if need be (it is kept).
    if (engine::SkeletonGraphic* cover = m_cover.Get(); cover && cover->Initialize())
        cover->state()->complete.Add(this, &PopupTreasureItem::OnComplete);
}

void PopupTreasureItem::Init() {
    m_opened = false;
    if (engine::SkeletonGraphic* cover = m_cover.Get()) cover->gameObject().SetActive(true);
    MetaUi::Show(m_gift, false);
    // An inactive chest skips the idle, so Init has to run while the chest is active for the cover
    // to animate.
    if (gameObject().activeInHierarchy()) StartCoroutine(DelayIdle());
}

engine::Routine PopupTreasureItem::DelayIdle() {
    co_await engine::WaitFrames(2);
    if (engine::SkeletonGraphic* cover = m_cover.Get())
        if (engine::AnimationState* state = cover->state()) state->SetAnimation(0, ANIM_IDLE, true);
}

engine::Image* PopupTreasureItem::Open(int quantity) {
    m_opened = true;
    MetaUi::SetText(m_text, quantity != 0 ? "+" + std::to_string(quantity) : "");
    engine::SkeletonGraphic* cover = m_cover.Get();
    engine::AnimationState* state = cover ? cover->state() : nullptr;
    // The opening takes over track 0 from the looping idle and plays once. On the fallback path
    // OnComplete is not what reveals the gift, so the opening sound is not played.
    if (!state || !state->SetAnimation(0, ANIM_OPEN, false)) {
        // Without its animation the chest shows its gift at once.
        if (cover) cover->gameObject().SetActive(false);
        MetaUi::Show(m_gift, true);
    }
    return m_giftIcon.Get();
}

void PopupTreasureItem::Open(const std::string& sprite, int quantity) { MetaUi::SetIcon(Open(quantity), sprite); }

void PopupTreasureItem::OnComplete(engine::TrackEntry& entry) {
    // The event covers the whole animation state, so the idle can arrive here too; without this
    // test it would reveal the gift of a closed chest.
    if (entry.animationName() != ANIM_OPEN) return;
    if (engine::SkeletonGraphic* cover = m_cover.Get()) cover->gameObject().SetActive(false);
    MetaUi::Show(m_gift, true);
    SoundManager::PlaySound(SOUND_OPENED);
}

}  // namespace game
