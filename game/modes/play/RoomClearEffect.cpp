/*
 * Plays the banner as a single tween sequence and hides it when that ends. The room-clear event
 * sets the text, switches the canvas group on and calls PlayAnim, which kills a running sequence,
 * puts the parts back at their start and lays out a new timeline at absolute times. Hiding only
 * changes the group's alpha and input flags, so the object itself stays active between banners.
 * Any part may be unset: its tweens are skipped and the rest play on.
 */
#include "game/modes/play/RoomClearEffect.h"

#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/SoundManager.h"
#include "game/modes/autofire/AutoFireController.h"

namespace game {

namespace {

// The current x is read when the tween is built, so PlayAnim calls ResetUI first: both lines then
// travel vertically at x = 0, and only the y of the laid-out place is used.
engine::Tween& MoveY(engine::RectTransform& rect, float y, float duration) {
    return engine::Tweens::ToProperty(rect, &engine::RectTransform::anchoredPosition,
                                      &engine::RectTransform::SetAnchoredPosition,
                                      engine::Vector2{rect.anchoredPosition().x, y}, duration);
}

}  // namespace

void RoomClearEffect::Fields(engine::FieldVisitor& v) {
    v.Field("m_background", m_background);
    v.Field("m_topRedLine", m_topRedLine);
    v.Field("m_bottomRedLine", m_bottomRedLine);
    v.Field("m_roomClearText", m_roomClearText);
    v.Field("m_canvasGroup", m_canvasGroup);
}

void RoomClearEffect::Awake() {
    AutoFireController::OnShowRoomClear.Add(this, &RoomClearEffect::ShowRoomClear);
    // Read before ResetUI, which moves the line to the middle and would leave no distance to
    // slide.
    if (engine::RectTransform* top = m_topRedLine.Get()) m_redLineTargetPos = top->anchoredPosition();
    ResetUI();
    ActiveCanvas(false);
}

void RoomClearEffect::OnDestroy() {
    AutoFireController::OnShowRoomClear.Remove(this, &RoomClearEffect::ShowRoomClear);
    if (engine::Sequence* running = m_sequence.Get()) running->Kill();
}

bool RoomClearEffect::playing() const {
    const engine::Sequence* running = m_sequence.Get();
    return running && running->IsActive();
}

void RoomClearEffect::ResetUI() {
    for (engine::RectTransform* line : {m_topRedLine.Get(), m_bottomRedLine.Get()}) {
        if (line) line->SetAnchoredPosition({0.0f, 0.0f});
    }
    if (engine::Image* background = m_background.Get()) background->transform().SetLocalScale(engine::Vector3::zero());
    if (engine::Text* text = m_roomClearText.Get()) text->transform().SetLocalScale(engine::Vector3::zero());
}

void RoomClearEffect::ActiveCanvas(bool active) {
    engine::CanvasGroup* group = m_canvasGroup.Get();
    if (!group) return;
    group->SetAlpha(active ? 1.0f : 0.0f);
    group->SetInteractable(active);
    group->SetBlocksRaycasts(active);
}

void RoomClearEffect::ShowRoomClear(bool isClearBoss) {
    if (engine::Text* text = m_roomClearText.Get()) text->SetText(isClearBoss ? TEXT_BOSS : TEXT_ROOM);
    ActiveCanvas(true);
    PlayAnim();
}

void RoomClearEffect::PlayAnim() {
    SoundManager::PlaySound(GameConstant::AUDIO_ROOM_CLEAR);
    // Killed before the reset: a sequence left running would keep moving the same parts, and its
    // closing callback would hide the new banner midway.
    if (engine::Sequence* running = m_sequence.Get()) running->Kill();
    ResetUI();
    engine::Sequence& sequence = engine::Tweens::NewSequence();
    const float y = m_redLineTargetPos.y;
    engine::RectTransform* top = m_topRedLine.Get();
    engine::RectTransform* bottom = m_bottomRedLine.Get();
    if (top) sequence.Append(MoveY(*top, y, LINES_TIME));
    // Inserted at 0 rather than appended, so that it slides together with the upper line instead
    // of after it.
    if (bottom) sequence.Insert(0.0f, MoveY(*bottom, -y, LINES_TIME));
    engine::Image* background = m_background.Get();
    engine::Text* text = m_roomClearText.Get();
    const float grown = LINES_TIME;
    if (background) sequence.Insert(grown, engine::TransformTweens::DOScale(background->transform(), 1.0f, GROW_TIME));
    if (text) sequence.Insert(grown, engine::TransformTweens::DOScale(text->transform(), 1.0f, GROW_TIME));
    // The growth runs from 0.5 s to 1.0 s. The four blinks of 0.25 s follow from there and end at
    // 2.0 s with the background opaque again.
    float at = grown + GROW_TIME;
    if (background) {
        for (float alpha : {0.5f, 1.0f, 0.5f, 1.0f}) {
            sequence.Insert(at, GameExtension::DOFade(*background, alpha, BLINK_TIME));
            at += BLINK_TIME;
        }
    } else {
        // Without a background the blink time still passes, so the text stays up as long as it
        // otherwise would.
        at += 4 * BLINK_TIME;
    }
    // The hold ends at 2.0 + 0.5 = 2.5 s. The fade takes 0.5 s more, which puts the closing
    // callback at 3.0 s.
    at += HOLD_TIME;
    if (engine::CanvasGroup* group = m_canvasGroup.Get())
        sequence.Insert(at, engine::Tweens::ToProperty(*group, &engine::CanvasGroup::alpha,
                                                       &engine::CanvasGroup::SetAlpha, 0.0f, FADE_TIME));
    // The callback holds a reference that it checks when it runs, instead of a bare pointer to the
    // banner.
    engine::Ref<RoomClearEffect> self(this);
    sequence.InsertCallback(at + FADE_TIME, [self] {
        if (RoomClearEffect* banner = self.Get()) {
            banner->ResetUI();
            banner->ActiveCanvas(false);
        }
    });
    sequence.SetTarget(*this);
    m_sequence = sequence;
}

}  // namespace game
