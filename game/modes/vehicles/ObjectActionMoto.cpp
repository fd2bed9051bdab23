/*
 * Paces a motorbike level with two chained moves and reacts to the hub events that they cause.
 * StartGame parks the bike and builds a sequence: the end of the ride-in calls
 * MotoController::Begin, and the end of the pacing move calls CompletedMission. OnBegin,
 * OnCompleted and OnFailed listen to that hub and switch the bike, the monsters and the camera.
 * While m_lockOffsetCamera is set, the follow offsets reported by the bike are dropped. Awake has
 * to check the path and the times first, since StartGame indexes the path and m_speed divides by
 * totalTime.
 */
#include "game/modes/vehicles/ObjectActionMoto.h"

#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/render/VirtualCamera.h"
#include "game/modes/moto/MotoController.h"
#include "game/modes/vehicles/AutoMoveMoto.h"
#include "game/modes/vehicles/CharacterMoto2D.h"
#include "game/modes/vehicles/PlayerMoto.h"
#include "game/modes/vehicles/VehicleTuning.h"

namespace game {

void ObjectActionMoto::Fields(engine::FieldVisitor& v) {
    v.Field("speed", speed);
    v.Field("totalTime", totalTime);
    v.Field("distance", distance);
    v.Field("m_timeDelay", m_timeDelay);
    v.Field("m_path", m_path);
    v.Field("m_ease", m_ease);
    v.Field("m_distanceCamera", m_distanceCamera);
}

void ObjectActionMoto::Awake() {
    totalTime = VehicleTuning::Positive(totalTime, DEFAULT_TOTAL_TIME, *this, "totalTime");
    speed = VehicleTuning::Positive(speed, DEFAULT_SPEED, *this, "speed");
    m_timeDelay = VehicleTuning::NotNegative(m_timeDelay, *this, "m_timeDelay");
    // StartGame reads m_path[0] and m_path[1] without a check of its own, so it relies on this
    // call for a path of two points.
    VehicleTuning::PathWithLength(m_path, transform().position(), DEFAULT_DISTANCE, *this, "m_path");
    MotoController::onBeginEvent.Add(this, &ObjectActionMoto::OnBegin);
    MotoController::onCompletedEvent.Add(this, &ObjectActionMoto::OnCompleted);
    MotoController::onFailedEvent.Add(this, &ObjectActionMoto::OnFailed);
    MotoController::onDistanceCameraEvent.Add(this, &ObjectActionMoto::OnFollowOffsetCamera);
    m_sequence.Reset();
    m_lockOffsetCamera = true;
}

void ObjectActionMoto::OnDestroy() {
    MotoController::onBeginEvent.Remove(this, &ObjectActionMoto::OnBegin);
    MotoController::onCompletedEvent.Remove(this, &ObjectActionMoto::OnCompleted);
    MotoController::onFailedEvent.Remove(this, &ObjectActionMoto::OnFailed);
    MotoController::onDistanceCameraEvent.Remove(this, &ObjectActionMoto::OnFollowOffsetCamera);
    // The sequence also moves the rider and calls the hub when its moves end, so it must not run
    // on after this object is gone.
    if (engine::Sequence* running = m_sequence.Get()) running->Kill();
    engine::Tweens::Kill(*this);
}

float ObjectActionMoto::m_distance() const { return VehicleTuning::PathLength(m_path); }

// A path 120 long and a ride of 20 seconds give 120 / 20 = 6 units per second. The bike gets the
// same pace, so it keeps up with the pacing move.
float ObjectActionMoto::m_speed() const { return m_distance() / totalTime; }

float ObjectActionMoto::m_duration() const { return m_distance() / speed; }

// ---- The ride ----------------------------------------------------------------------------------

void ObjectActionMoto::Start() { StartCoroutine(IStart()); }

engine::Routine ObjectActionMoto::IStart() {
    if (PlayerMoto* rider = engine::GameObject::FindObjectOfType<PlayerMoto>()) {
        m_playerMoto = *rider;
        m_objectMoto = rider->gameObject();
    }
    if (engine::VirtualCamera* camera = engine::GameObject::FindObjectOfType<engine::VirtualCamera>())
        m_vitrualCamera = *camera;
    // The Refs found above are read again only after this wait, and StartGame reports a rider that
    // is missing by then.
    co_await engine::WaitFrames(START_FRAMES);
    StartGame();
}

void ObjectActionMoto::StartGame() {
    PlayerMoto* rider = m_playerMoto.Get();
    engine::GameObject* riderObject = m_objectMoto.Get();
    if (!rider || !riderObject) {
        engine::Log::Error("ObjectActionMoto: '" + name() + "' finds no rider; the ride does not start");
        return;
    }
    AutoMoveMoto* drive = rider->AutoMove();
    if (drive) {
        // The bike's own drive rests while the tween carries it in. The pace set here comes into
        // use when OnBegin resumes the drive.
        drive->StopMove();
        drive->m_velocityX = m_speed();
    }
    const engine::Vector3 start = m_path[0];
    const engine::Vector3 end = m_path[1];
    transform().SetPosition(start);

    auto& rideIn = engine::TransformTweens::DOMoveX(riderObject->transform(), start.x, m_timeDelay);
    // The pacing move is appended after the ride-in, so with m_timeDelay at 1 and totalTime at 20
    // the ride begins after about 1 second and is completed after about 21.
    rideIn.SetEase(m_ease).OnComplete([] { MotoController::Begin(); });
    auto& pacing = engine::TransformTweens::DOMoveX(transform(), end.x, totalTime);
    pacing.SetEase(m_ease).OnComplete([] { MotoController::CompletedMission(); });
    auto& sequence = engine::Tweens::NewSequence();
    sequence.Append(rideIn).Append(pacing).SetTarget(*this);
    if (m_ease != engine::Ease::Unset) sequence.SetEase(m_ease);
    m_sequence = sequence;
    // The wheelie comes half-way through the ride-in: after 0.5 seconds when m_timeDelay is 1.
    StartCoroutine(IWaitWheelie(m_timeDelay * 0.5f));
}

engine::Routine ObjectActionMoto::IWaitWheelie(float duration) {
    co_await engine::WaitSeconds(duration);
    if (PlayerMoto* rider = m_playerMoto.Get()) rider->Wheelie();
}

void ObjectActionMoto::OnBegin() {
    // This stands ahead of the rider check, so the camera makes its opening move even without a
    // rider.
    UpdateFollowOffset({m_distanceCamera, 0.0f});
    PlayerMoto* rider = m_playerMoto.Get();
    if (!rider) return;
    if (CharacterMoto2D* bike = rider->CharacterMoto()) bike->ActiveMove();
    if (AutoMoveMoto* drive = rider->AutoMove()) drive->ResumeMove();
}

void ObjectActionMoto::OnCompleted() {
    MotoController::StopAllMonster();
    MotoController::Finish();
    StartCoroutine(IWaitWheelie(FINISH_WHEELIE_DELAY));
    if (PlayerMoto* rider = m_playerMoto.Get()) {
        // Computed from the path and not from the current velocity: a pace of 6 becomes 12,
        // however often this runs.
        if (AutoMoveMoto* drive = rider->AutoMove()) drive->m_velocityX = 2.0f * m_speed();
    }
    m_lockOffsetCamera = true;
}

void ObjectActionMoto::OnFailed() {
    // Paused, the pacing move can no longer complete the ride.
    if (engine::Sequence* running = m_sequence.Get()) running->Pause();
    // The monsters are stopped before the rider is looked up, so a missing rider does not leave
    // them running.
    MotoController::StopAllMonster();
    PlayerMoto* rider = m_playerMoto.Get();
    if (!rider) return;
    if (AutoMoveMoto* drive = rider->AutoMove()) drive->StopMove();
    if (CharacterMoto2D* bike = rider->CharacterMoto()) {
        bike->FreezeX();
        bike->LockInput();
    }
}

// ---- Camera follow offset ----------------------------------------------------------------------

void ObjectActionMoto::UpdateFollowOffset(engine::Vector2 offset) {
    engine::VirtualCamera* camera = m_vitrualCamera.Get();
    if (!camera) return;
    const engine::Vector3 from = camera->followOffset();
    // Only x and y are moved; the camera keeps its depth offset in z.
    const engine::Vector3 to{offset.x, offset.y, from.z};
    // The tween moves a property of the camera, so its callback reaches this object through a Ref
    // and checks that it still exists.
    engine::Ref<ObjectActionMoto> self(*this);
    engine::Tweens::ToProperty(*camera, &engine::VirtualCamera::followOffset, &engine::VirtualCamera::SetFollowOffset,
                               to, OFFSET_TIME)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (ObjectActionMoto* pacing = self.Get()) pacing->m_lockOffsetCamera = false;
        });
}

void ObjectActionMoto::OnFollowOffsetCamera(float offsetX) {
    // During the opening move a report would overwrite the tween's value, and after the completion
    // the last offset is meant to stay.
    if (m_lockOffsetCamera) return;
    engine::VirtualCamera* camera = m_vitrualCamera.Get();
    if (!camera) return;
    engine::Vector3 offset = camera->followOffset();
    offset.x = offsetX;
    camera->SetFollowOffset(offset);
}

}  // namespace game
