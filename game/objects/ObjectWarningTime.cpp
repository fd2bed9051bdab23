/*
 * Shows a warning sign once, growing it from nothing and later shrinking it away. Start hides the
 * sign, the player's entry starts IWarning, and that coroutine runs both scale tweens. OnDestroy
 * kills the tweens on the sign's transform.
 */
#include "game/objects/ObjectWarningTime.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectWarningTime::Fields(engine::FieldVisitor& v) {
    v.Field("m_time", m_time);
    v.Field("m_boxCollider", m_boxCollider);
    v.Field("m_objectWarning", m_objectWarning);
}

void ObjectWarningTime::Start() {
    if (m_objectWarning) m_objectWarning->SetActive(false);
}

void ObjectWarningTime::OnDestroy() {
    if (m_objectWarning) engine::TransformTweens::DOKill(m_objectWarning->transform());
}

void ObjectWarningTime::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_opened || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    m_opened = true;
    if (m_boxCollider) m_boxCollider->SetEnabled(false);
    StartCoroutine(IWarning());
}

// The wait is counted from the start of the growth, not its end: with m_time at 2, the shrink
// begins at second 2 and lasts 2 * SCALE_SHARE.
engine::Routine ObjectWarningTime::IWarning() {
    engine::GameObject* sign = m_objectWarning.Get();
    if (!sign) co_return;
    sign->SetActive(true);
    sign->transform().SetLocalScale(engine::Vector3::zero());
    engine::TransformTweens::DOScale(sign->transform(), 1.0f, m_time * SCALE_SHARE).SetEase(engine::Ease::Linear);
    co_await engine::WaitSeconds(m_time);
    // Tested again because the sign may have been destroyed during the wait.
    if (!m_objectWarning) co_return;
    engine::Ref<engine::GameObject> ref(*m_objectWarning);
    engine::TransformTweens::DOScale(m_objectWarning->transform(), 0.0f, m_time * SCALE_SHARE)
        .SetEase(engine::Ease::Linear)
        .OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
}

}  // namespace game
