/*
 * Turns an object with a single tween held in m_tweener. Awake measures the limit angles and
 * subscribes to trigger events; an object without a key starts playing in Start, one with a key
 * waits for OnTrigger. Play resumes an existing tween or builds a new one, either between the
 * limits or as full turns. Pausing sets the tween's time scale to 0, so it keeps its place.
 */
#include "game/objects/ObjectRotate.h"

#include <cmath>
#include <utility>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "game/core/GameController.h"

namespace game {

void ObjectRotate::Fields(engine::FieldVisitor& v) {
    v.Field("m_key", m_key);
    v.Field("m_timeRotate", m_timeRotate);
    v.Field("m_useLimits", m_useLimits);
    v.Field("m_minAngle", m_minAngle);
    v.Field("m_maxAngle", m_maxAngle);
    v.Field("m_clockwise", m_clockwise);
    v.Field("m_loop", m_loop);
    v.Field("m_loopType", m_loopType);
    v.Field("m_canInvert", m_canInvert);
}

float ObjectRotate::AngleTo(engine::Vector2 point) const {
    const engine::Vector3 p = transform().position();
    // atan2 gives -180 to 180 degrees, counter-clockwise from the x axis: a point straight above
    // gives 90, one straight below -90.
    return std::atan2(point.y - p.y, point.x - p.x) * engine::Mathf::RAD_2_DEG;
}

void ObjectRotate::Awake() {
    GameController::triggerEvent.Add(this, &ObjectRotate::OnTrigger);
    m_state = false;
    m_rig = GetComponent<engine::Rigidbody2D>();
    m_minAngleValue = AngleTo(m_minAngle);
    m_maxAngleValue = AngleTo(m_maxAngle);
    if (m_useLimits) ApplyAngle(m_minAngleValue);
}

void ObjectRotate::Start() {
    if (!m_key.empty()) return;
    m_state = true;
    Play();
}

void ObjectRotate::OnDestroy() {
    GameController::triggerEvent.Remove(this, &ObjectRotate::OnTrigger);
    engine::TransformTweens::DOKill(transform());
    // The virtual tweens have this component as their target, not the transform, so the DOKill
    // above does not cover them.
    engine::Tweens::Kill(*this);
    if (m_tweener) m_tweener->Kill();
}

void ObjectRotate::ApplyAngle(float degrees) {
    if (engine::Rigidbody2D* body = m_rig.Get()) {
        body->MoveRotation(degrees);
        // Until the next physics step moves the body, the object shows the angle too.
        transform().SetRotationZ(degrees);
        return;
    }
    transform().SetRotationZ(degrees);
}

void ObjectRotate::Play() {
    if (engine::Tween* running = m_tweener.Get()) {
        running->timeScale = 1.0f;
        return;
    }
    if (m_timeRotate <= 0.0f) {
        engine::Log::Warning("ObjectRotate: '" + gameObject().name +
                             "' needs a positive rotation time; it does not turn");
        return;
    }
    if (m_useLimits) {
        BuildLimited();
    } else {
        BuildFullTurns();
    }
    // Looping is set here for both kinds of turn; without m_loop the tween runs once.
    if (engine::Tween* built = m_tweener.Get(); built && m_loop) built->SetLoops(-1, m_loopType);
}

void ObjectRotate::BuildLimited() {
    // Both angles must lie in the same 0 to 360 range before they are compared below; -90 becomes
    // 270.
    if (m_minAngleValue < 0.0f) m_minAngleValue += 360.0f;
    if (m_maxAngleValue < 0.0f) m_maxAngleValue += 360.0f;
    // A turn through 0 degrees runs over a range shifted past 360 (clockwise) or from 0
    // (counterclockwise); the angles in use stay the real ones so a turn back starts where
    // this one ends.
    float from = m_minAngleValue;
    float to = m_maxAngleValue;
    float offset = 0.0f;
    // Clockwise from 30 to 300, offset is 330 and the tween runs from 360 to 270, which is applied
    // as 30 down to -60, the same direction as 300. Counter-clockwise from 300 to 30, offset is 60
    // and it runs from 0 to 90, applied as -60 up to 30. Either way the turn covers 90 degrees.
    if ((m_clockwise && from < to) || (!m_clockwise && from > to)) {
        offset = 360.0f - from;
        to = m_clockwise ? to - from : to + 360.0f - from;
        from = m_clockwise ? 360.0f : 0.0f;
    }
    engine::Ref<ObjectRotate> self(this);
    auto& tween = engine::Tweens::Virtual(from, to, m_timeRotate, [self, offset](float value) {
        if (ObjectRotate* rotate = self.Get()) rotate->ApplyAngle(value - offset);
    });
    tween.SetEase(engine::Ease::Linear).SetTarget(*this);
    tween.OnStart([self] {
        if (self) self->m_tweenerKilled = false;
    });
    tween.OnKill([self] {
        if (self) self->m_tweenerKilled = true;
    });
    m_tweener = &tween;
}

void ObjectRotate::BuildFullTurns() {
    const float turn = m_clockwise ? -360.0f : 360.0f;
    // With a body, the turn is a virtual value added to the starting angle, so that each step goes
    // through ApplyAngle and MoveRotation. Starting at 45, a counter-clockwise turn runs from 45
    // to 405.
    if (m_rig) {
        const float start = transform().rotationZ();
        engine::Ref<ObjectRotate> self(this);
        auto& tween = engine::Tweens::Virtual(0.0f, turn, m_timeRotate, [self, start](float value) {
            if (ObjectRotate* rotate = self.Get()) rotate->ApplyAngle(start + value);
        });
        tween.SetEase(engine::Ease::Linear).SetTarget(*this);
        m_tweener = &tween;
        return;
    }
    m_tweener =
        &engine::TransformTweens::DOLocalRotate(transform(), turn, m_timeRotate, engine::RotateMode::LocalAxisAdd)
             .SetEase(engine::Ease::Linear);
}

void ObjectRotate::Stop() {
    if (engine::Tween* tween = m_tweener.Get()) tween->timeScale = 0.0f;
}

void ObjectRotate::OnTrigger(const std::string& key, bool /*state*/) {
    if (m_key.empty() || key != m_key) return;
    const bool wasOn = m_state;
    m_state = !m_state;
    engine::Tween* tween = m_tweener.Get();
    // The first press finds neither a tween nor a finished turn, so it falls through to the plain
    // start below even when inverting is allowed.
    if (m_canInvert && (tween || m_tweenerKilled)) {
        if (m_useLimits && m_tweenerKilled) {
            // Play would only resume a tween still held here, so the reference is dropped first.
            // After a counter-clockwise turn from 30 to 120, the swap builds a clockwise one from
            // 120 to 30.
            m_tweener.Reset();
            m_clockwise = !m_clockwise;
            std::swap(m_minAngleValue, m_maxAngleValue);
            Play();
        } else if (tween) {
            if (tween->IsBackwards()) {
                tween->PlayForward();
            } else {
                tween->PlayBackwards();
            }
        }
        return;
    }
    if (!wasOn) {
        Play();
    } else {
        Stop();
    }
}

engine::Vector2 ObjectRotate::localMinAngle() const {
    const engine::Vector3 p = transform().InverseTransformPoint({m_minAngle.x, m_minAngle.y, 0.0f});
    return {p.x, p.y};
}

engine::Vector2 ObjectRotate::localMaxAngle() const {
    const engine::Vector3 p = transform().InverseTransformPoint({m_maxAngle.x, m_maxAngle.y, 0.0f});
    return {p.x, p.y};
}

void ObjectRotate::UpdateLocalPosition(engine::Vector2 localMin, engine::Vector2 localMax) {
    const engine::Vector3 min = transform().TransformPoint({localMin.x, localMin.y, 0.0f});
    const engine::Vector3 max = transform().TransformPoint({localMax.x, localMax.y, 0.0f});
    // Only the stored world points change here; the angle values are measured from them in Awake.
    m_minAngle = {min.x, min.y};
    m_maxAngle = {max.x, max.y};
}

}  // namespace game
