/*
 * Stretches the tap area over its parent and swings the hand between two points while the
 * component is enabled. A press is only reported to HelicopterController; the scene's handler of
 * the hint event switches the hint object off.
 */
#include "game/modes/vehicles/HandTutorialUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "game/modes/helicopter/HelicopterController.h"
#include "game/modes/vehicles/VehicleTuning.h"

namespace game {

void HandTutorialUI::Fields(engine::FieldVisitor& v) {
    v.Field("m_tapArea", m_tapArea);
    v.Field("m_handRect", m_handRect);
    v.Field("m_moveTime", m_moveTime);
    v.Field("m_path", m_path);
}

void HandTutorialUI::Awake() {
    m_moveTime = VehicleTuning::Positive(m_moveTime, DEFAULT_MOVE_TIME, *this, "m_moveTime");
}

void HandTutorialUI::Start() {
    if (engine::RectTransform* area = m_tapArea.Get()) {
        area->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        area->SetOffsetMin({0.0f, 0.0f});
        area->SetOffsetMax({0.0f, 0.0f});
    }
}

void HandTutorialUI::OnEnable() { MoveHandTutorial(); }

void HandTutorialUI::OnDisable() {
    if (engine::RectTransform* hand = m_handRect.Get()) engine::Tweens::Kill(*hand);
}

void HandTutorialUI::MoveHandTutorial() {
    engine::RectTransform* hand = m_handRect.Get();
    if (!hand || m_path.empty()) return;
    // The sweep loops without end, so a leftover one must go first, or two would pull the hand at
    // once.
    engine::Tweens::Kill(*hand);
    // Yoyo swings back to the tween's starting value, hence the jump to the first point. Points in
    // between are not visited: (0,0), (5,9), (10,0) gives a straight sweep from (0,0) to (10,0).
    hand->SetAnchoredPosition(m_path.front());
    engine::Tweens::ToProperty(*hand, &engine::RectTransform::anchoredPosition,
                               &engine::RectTransform::SetAnchoredPosition, m_path.back(), m_moveTime)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void HandTutorialUI::OnPointerDown(const engine::PointerEventData&) { HelicopterController::HandTutorialUI(false); }

}  // namespace game
