/*
 * Moves a lift floor between two local heights when its key changes state, with a looping motor
 * sound and a turning gear. OnTrigger turns the state into Up or Down, and both go through MoveTo,
 * which replaces the running tweens. The floor tween's completion is what ends the sound and the
 * gear. Update keeps the sound at the floor while it exists.
 */
#include "game/objects/ObjectElevator.h"

#include <cmath>

#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "game/core/GameController.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {
constexpr float SOUND_DISTANCE = 10.0f;
}

void ObjectElevator::Fields(engine::FieldVisitor& v) {
    v.Field("m_key", m_key);
    v.Field("m_time", m_time);
    v.Field("m_height", m_height);
    v.Field("m_topToBot", m_topToBot);
    v.Field("m_floor", m_floor);
    v.Field("m_gear", m_gear);
}

void ObjectElevator::Awake() {
    m_state = false;
    GameController::triggerEvent.Add(this, &ObjectElevator::OnTrigger);
}

void ObjectElevator::OnDestroy() {
    GameController::triggerEvent.Remove(this, &ObjectElevator::OnTrigger);
    if (engine::Transform* floor = m_floor.Get()) engine::TransformTweens::DOKill(*floor);
    if (engine::Transform* gear = m_gear.Get()) engine::TransformTweens::DOKill(*gear);
    StopSound();
}

void ObjectElevator::Update() {
    engine::GameObject* sound = m_sound.Get();
    engine::Transform* floor = m_floor.Get();
    if (sound && floor) sound->transform().SetPosition(floor->position());
}

void ObjectElevator::OnTrigger(const std::string& key, bool state) {
    // m_state starts false, so a false raise before the first true one is ignored, as are repeats
    // of the current state.
    if (key != m_key || state == m_state) return;
    m_state = state;
    if (m_topToBot ? state : !state) {
        Down();
    } else {
        Up();
    }
}

// With the default height of 4 the travel is 2.9, so the floor's ends are 0.5 and 3.4.
void ObjectElevator::Up() { MoveTo(GetDistanceMove() + MIN_Y, MIN_Y, -360.0f); }

void ObjectElevator::Down() { MoveTo(MIN_Y, GetDistanceMove() + MIN_Y, 360.0f); }

void ObjectElevator::MoveTo(float targetY, float fromEndY, float gearTurn) {
    engine::Transform* floor = m_floor.Get();
    if (!floor) return;
    const float distance = GetDistanceMove();
    // Both values are divisors below: distance / m_time gives the speed, and the speed divides the
    // distance covered. A height of 1.1 or less leaves no travel.
    if (m_time <= 0.0f || distance <= 0.0f) {
        engine::Log::Warning("ObjectElevator: '" + gameObject().name + "' needs a positive time and travel");
        return;
    }
    // A reversal in mid-trip keeps the sound that is already playing.
    if (!m_sound) {
        const engine::Vector3 p = floor->position();
        m_sound = SoundManager::PlaySound3D("object-elevator", SOUND_DISTANCE, true, {p.x, p.y});
    }
    engine::TransformTweens::DOKill(*floor);
    if (engine::Transform* gear = m_gear.Get()) engine::TransformTweens::DOKill(*gear);

    // The floor always moves at the full trip's speed: a move from between the ends is shorter.
    const float speed = distance / m_time;
    // The time already covered from the starting end is taken off the full trip. With height 4 and
    // time 4 the speed is 0.725; going up from 1.95 gives 4 - 1.45 / 0.725 = 2 seconds.
    const float duration = std::max(0.0f, m_time - std::fabs(floor->localPosition().y - fromEndY) / speed);
    engine::Ref<ObjectElevator> self(this);
    engine::TransformTweens::DOLocalMoveY(*floor, targetY, duration).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (!self) return;
        self->StopSound();
        if (engine::Transform* gear = self->m_gear.Get()) engine::TransformTweens::DOKill(*gear);
    });
    if (engine::Transform* gear = m_gear.Get()) {
        // One turn takes a third of the trip time and repeats without end, so it runs until it is
        // killed on completion, on a new move or in OnDestroy.
        engine::TransformTweens::DOLocalRotate(*gear, gearTurn, m_time / 3.0f, engine::RotateMode::LocalAxisAdd)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
}

void ObjectElevator::StopSound() {
    if (engine::GameObject* sound = m_sound.Get()) engine::Destroy(sound);
    // Cleared so that the next MoveTo starts a new sound.
    m_sound.Reset();
}

}  // namespace game
