/*
 * Hands the player's touch to GameController as a masked teleport, then gets ready again or goes
 * away once the mask reports that it has closed. The collider is switched off at the touch, so one
 * mask cannot start the transition twice meanwhile. Active masks share the closed event, and
 * m_used tells whether this one was touched.
 */
#include "game/objects/ObjectTeleportMask.h"

#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/GameController.h"

namespace game {

void ObjectTeleportMask::Fields(engine::FieldVisitor& v) {
    v.Field("m_destination", m_destination);
    v.Field("m_duration", m_duration);
    v.Field("m_hasDestroy", m_hasDestroy);
}

void ObjectTeleportMask::Start() {
    m_collider = GetComponent<engine::BoxCollider2D>();
    GameController::onMaskTeleClosedEvent.Add(this, &ObjectTeleportMask::OnMaskClosed);
}

void ObjectTeleportMask::OnDestroy() {
    GameController::onMaskTeleClosedEvent.Remove(this, &ObjectTeleportMask::OnMaskClosed);
    if (m_reactiveRoutine) m_reactiveRoutine->Kill();
}

void ObjectTeleportMask::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Player" || !m_collider) return;
    m_collider->SetEnabled(false);
    m_used = true;
    GameController::MaskTransitionTeleport(m_destination, m_duration);
}

void ObjectTeleportMask::OnMaskClosed(engine::Vector3 /*destination*/) {
    if (!gameObject().activeInHierarchy()) return;
    // A new closing replaces the pending call, so the wait starts over; with a duration of 0.5 the
    // collider comes back after 1 second.
    if (m_reactiveRoutine) m_reactiveRoutine->Kill();
    // The delayed call captures only this Ref, so it does not depend on the mask still existing.
    engine::Ref<engine::BoxCollider2D> collider = m_collider;
    m_reactiveRoutine = &engine::Tweens::DelayedCall(2.0f * m_duration, [collider] {
        if (collider) collider->SetEnabled(true);
    });
    // Once closed, the bars wait and open again over twice the duration; a used one-use mask goes then.
    if (m_hasDestroy && m_used) engine::Destroy(&gameObject(), 2.0f * m_duration);
}

}  // namespace game
