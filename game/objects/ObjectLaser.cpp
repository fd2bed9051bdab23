/*
 * Casts one ray per beam in each frame while the laser is on, stretches the beam's sprite to the
 * hit point, puts a spark there and takes the player's health. m_currentState gates this work; the
 * timer coroutine ISwitch and the trigger key both change it through Toggle. Turning is a separate
 * endless tween on the laser's own transform, and the casts read the start and end points afresh
 * each frame. Index i means the same beam in m_lines, m_endPoints and m_listEff.
 */
#include "game/objects/ObjectLaser.h"

#include <cmath>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameController.h"
#include "game/frame/MainModel.h"
#include "game/objects/SpriteFade.h"

namespace game {

namespace {
constexpr float FADE_TIME = 0.2f;

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

// Degrees from the positive x axis, counter-clockwise, between -180 and 180: (1, 0) gives 0, (0,
// 1) gives 90 and (0, -1) gives -90.
float AngleOf(engine::Vector2 direction) { return std::atan2(direction.y, direction.x) * engine::Mathf::RAD_2_DEG; }
}  // namespace

void ObjectLaser::Fields(engine::FieldVisitor& v) {
    v.Field("m_timeRotate", m_timeRotate);
    v.Field("m_useLimits", m_useLimits);
    v.Field("m_minAngle", m_minAngle);
    v.Field("m_maxAngle", m_maxAngle);
    v.Field("m_clockwise", m_clockwise);
    v.Field("m_lines", m_lines);
    v.Field("m_startPoint", m_startPoint);
    v.Field("m_endPoints", m_endPoints);
    v.Field("m_layerMask", m_layerMask);
    v.Field("m_fx", m_fx);
    v.Field("m_lockRotate", m_lockRotate);
    v.Field("m_switchState", m_switchState);
    v.Field("m_timeSwitchState", m_timeSwitchState);
    v.Field("m_timeStateOn", m_timeStateOn);
    v.Field("m_timeStateOff", m_timeStateOff);
    v.Field("m_keyTrigger", m_keyTrigger);
}

void ObjectLaser::Awake() { GameController::triggerEvent.Add(this, &ObjectLaser::OnTrigger); }

void ObjectLaser::OnDestroy() {
    GameController::triggerEvent.Remove(this, &ObjectLaser::OnTrigger);
    engine::TransformTweens::DOKill(transform());
}

void ObjectLaser::Start() {
    m_currentState = State::On;
    if (m_endPoints.size() < m_lines.size()) {
        engine::Log::Warning("ObjectLaser: '" + gameObject().name + "' has " + std::to_string(m_lines.size()) +
                             " beams and " + std::to_string(m_endPoints.size()) +
                             " end points; the beams without one stay dark");
    }
    const engine::Transform* start = m_startPoint.Get();
    for (size_t i = 0; i < m_lines.size(); ++i) {
        engine::SpriteRenderer* line = m_lines[i].Get();
        const engine::Transform* end = i < m_endPoints.size() ? m_endPoints[i].Get() : nullptr;
        if (line && start && end) {
            // The sprite's angle is set only here; later frames change just its length and
            // position. With the centre at (0, 0) and the muzzle at (0, 2) the beam is turned to
            // 90.
            line->transform().SetRotationZ(AngleOf(Flat(end->position() - start->position())));
            line->transform().SetPosition(end->position());
        }
        engine::GameObject* spark = nullptr;
        if (const engine::GameObject* fx = m_fx.Get()) {
            spark = engine::Instantiate(*fx, &transform(), false);
            if (spark) spark->SetActive(true);
        }
        // An entry is added even when there is no spark, so that position i stays the spark of
        // beam i.
        m_listEff.emplace_back(spark);
    }
    // The mode has to be settled first, as ISwitch reads it to decide whether to run at all.
    UpdateSwitchState();
    StartCoroutine(ISwitch());
    StartRotation();
}

void ObjectLaser::UpdateSwitchState() {
    // Time mode needs both durations above zero. With 2 seconds on and 0 off it falls back to
    // None, and from then on only the trigger key switches the laser.
    if (m_switchState == SwitchTime::Time && !(m_timeStateOn > 0.0f && m_timeStateOff > 0.0f)) {
        m_switchState = SwitchTime::None;
    }
    if (m_switchState == SwitchTime::Auto && !(m_timeSwitchState > 0.0f)) m_switchState = SwitchTime::None;
}

engine::Routine ObjectLaser::ISwitch() {
    while (true) {
        float wait = 0.0f;
        if (m_switchState == SwitchTime::Time) {
            // The duration belongs to the state being left: with 2 on and 3 off, the laser burns
            // for 2 seconds and then rests for 3. A trigger during the wait flips the state but
            // does not restart the wait, so the timer's own Toggle still comes at the old moment.
            wait = m_currentState == State::Off ? m_timeStateOff : m_timeStateOn;
        } else if (m_switchState == SwitchTime::Auto) {
            wait = m_timeSwitchState;
        }
        // Mode None leaves the wait at 0 and ends the coroutine; looping on without a wait would
        // never give control back.
        if (wait <= 0.0f) co_return;
        co_await engine::WaitSeconds(wait);
        Toggle();
    }
}

void ObjectLaser::StartRotation() {
    if (m_lockRotate) return;
    if (m_timeRotate <= 0.0f) {
        engine::Log::Warning("ObjectLaser: '" + gameObject().name +
                             "' needs a positive rotation time; it does not turn");
        return;
    }
    engine::Transform& self = transform();
    if (!m_useLimits) {
        // A positive angle turns counter-clockwise, hence the minus for clockwise. Each loop adds
        // another full turn to the last, and the linear ease keeps the speed even across the
        // joins.
        engine::TransformTweens::DORotate(self, m_clockwise ? -360.0f : 360.0f, m_timeRotate,
                                          engine::RotateMode::LocalAxisAdd)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
        return;
    }
    const engine::Transform* start = m_startPoint.Get();
    const engine::Vector2 centre = start ? Flat(start->position()) : Flat(self.position());
    // The limits are points, not angles. With the centre at (0, 0), m_minAngle (1, 0) and
    // m_maxAngle (0, 3) give 0 and 90; the laser starts at 0 and swings to 90 and back, taking
    // m_timeRotate each way.
    self.SetRotationZ(AngleOf(m_minAngle - centre));
    engine::TransformTweens::DORotate(self, AngleOf(m_maxAngle - centre), m_timeRotate, engine::RotateMode::Fast)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void ObjectLaser::Update() {
    // While off, no ray is cast, so the player takes no harm and a fading beam keeps its last
    // length.
    if (m_currentState != State::On) return;
    for (size_t i = 0; i < m_lines.size(); ++i) CastBeam(i);
}

void ObjectLaser::CastBeam(size_t index) {
    const engine::Transform* start = m_startPoint.Get();
    const engine::Transform* end = index < m_endPoints.size() ? m_endPoints[index].Get() : nullptr;
    if (!start || !end) return;
    const engine::Vector2 origin = Flat(start->position());
    const engine::Vector2 muzzle = Flat(end->position());
    const engine::Vector2 direction = (muzzle - origin).normalized();
    // The ray starts at the centre, not the muzzle, and runs without a range limit. The mask is
    // stored in 64 bits, but its low 32 are what the cast uses.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, direction, engine::Physics2D::INFINITE_DISTANCE,
                                                                static_cast<uint32_t>(m_layerMask));
    if (!hit) {
        // With nothing in the way the beam is drawn at a fixed length, and the spark has no place
        // to be.
        SetBeamLength(index, NO_HIT_LENGTH);
        StopSpark(index);
        return;
    }
    // The length counts from the muzzle: centre (0, 0), muzzle (1, 0) and hit (5, 0) give 4.
    SetBeamLength(index, (hit.point - muzzle).magnitude());
    // The ray reports the nearest hit, so a wall within the mask that stands before the player
    // shields them.
    if (const engine::GameObject* other = hit.gameObject(); other && other->tag == "Player") {
        // The change is minus the whole current health, so 3 left sends -3. It is sent again in
        // each frame the beam still hits the player.
        GameController::UpdateHealth(-MainModel::health, "70-object-laser", gameObject().name);
    }
    if (engine::GameObject* spark = index < m_listEff.size() ? m_listEff[index].Get() : nullptr) {
        // Placed before it is switched on, so the spark does not show at its previous spot.
        spark->transform().SetPosition({hit.point.x, hit.point.y, 0.0f});
        if (!spark->activeSelf()) spark->SetActive(true);
    }
}

void ObjectLaser::SetBeamLength(size_t index, float length) {
    engine::SpriteRenderer* line = index < m_lines.size() ? m_lines[index].Get() : nullptr;
    if (!line) return;
    line->SetSize({length, line->size().y});
    // Our sprites are drawn about their centre: the beam starts at its muzzle.
    const engine::Transform* start = m_startPoint.Get();
    const engine::Transform* end = index < m_endPoints.size() ? m_endPoints[index].Get() : nullptr;
    if (!start || !end) return;
    const engine::Vector3 muzzle = end->position();
    const engine::Vector2 direction = Flat(muzzle - start->position()).normalized();
    // The centre lies half a length past the muzzle: muzzle (1, 0), direction (1, 0) and length 4
    // put it at (3, 0), covering 1 to 5.
    line->transform().SetPosition(
        {muzzle.x + direction.x * length * 0.5f, muzzle.y + direction.y * length * 0.5f, muzzle.z});
}

void ObjectLaser::StopSpark(size_t index) {
    engine::GameObject* spark = index < m_listEff.size() ? m_listEff[index].Get() : nullptr;
    if (spark && spark->activeSelf()) spark->SetActive(false);
}

void ObjectLaser::Toggle() {
    // The state changes at once and the fade is only for show: harm stops as a fade-out begins and
    // is possible from the start of a fade-in.
    m_currentState = m_currentState == State::On ? State::Off : State::On;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        engine::SpriteRenderer* line = m_lines[i].Get();
        if (!line) continue;
        engine::TransformTweens::DOKill(line->transform());
        // A fade from an earlier switch may still be running; left alive, it would pull the alpha
        // against the new one.
        engine::Tweens::Kill(*line);
        if (m_currentState == State::On) {
            // A finished fade-out has disabled the sprite and set its length to 0. Enabling it
            // makes the fade visible, and the next Update gives the length back.
            line->SetEnabled(true);
            SpriteFade::DOFade(*line, 1.0f, FADE_TIME).SetEase(engine::Ease::Linear);
            continue;
        }
        engine::Ref<ObjectLaser> self(this);
        engine::Ref<engine::SpriteRenderer> beam(line);
        SpriteFade::DOFade(*line, 0.0f, FADE_TIME).SetEase(engine::Ease::Linear).OnComplete([self, beam, i] {
            // The laser may have been switched on again within the fade; a lit beam must not be
            // disabled here.
            if (!self || !beam || self->m_currentState != State::Off) return;
            // A sprite of no length is not drawn (a zero size would fall back to the native one).
            self->SetBeamLength(i, 0.0f);
            beam->SetEnabled(false);
        });
        StopSpark(i);
    }
}

void ObjectLaser::OnTrigger(const std::string& key, bool /*state*/) {
    // The event's state is not looked at: each event with the matching key flips the laser,
    // whether it carries true or false.
    if (key.empty() || m_keyTrigger.empty() || key != m_keyTrigger) return;
    Toggle();
}

}  // namespace game
