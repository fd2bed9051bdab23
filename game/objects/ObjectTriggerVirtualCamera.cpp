/*
 * Steers the level camera by changing what it follows. Zone entry and the key event lead to
 * MoveCamera, which aims it at a marker tweened from the zone to the point; OnArrived then
 * switches on the virtual camera and the sound. Zone exit, the key turning false while unlocked
 * and the optional delay lead to BackToPlayer. ResetTarget is the shared clean-up, run before each
 * pan and on each return, so that no tween, delay or looping sound carries over into the next pan.
 */
#include "game/objects/ObjectTriggerVirtualCamera.h"

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectTriggerVirtualCamera::Fields(engine::FieldVisitor& v) {
    v.Field("m_virtualState", m_virtualState);
    v.Field("m_boxCollider2D", m_boxCollider2D);
    v.Field("m_keyTrigger", m_keyTrigger);
    v.Field("m_timeMove", m_timeMove);
    v.Field("m_positionCamera", m_positionCamera);
    v.Field("m_activeState", m_activeState);
    v.Field("m_loopCounter", m_loopCounter);
    v.Field("m_isRevertCameraMain", m_isRevertCameraMain);
    v.Field("m_timeDelayRevertCameraMain", m_timeDelayRevertCameraMain);
    v.Field("m_objectVirtualCamera", m_objectVirtualCamera);
    v.Field("m_target", m_target);
    v.Field("m_audioClip", m_audioClip);
    v.Field("m_loop", m_loop);
}

void ObjectTriggerVirtualCamera::Awake() {
    // Keys can arrive before Start has run; a Counter zone then still has a count of -1, so it is
    // locked and ignores them.
    GameController::triggerEvent.Add(this, &ObjectTriggerVirtualCamera::OnKeyTrigger);
}

void ObjectTriggerVirtualCamera::Start() {
    PlayerObject();
    m_revertRoutine = {};
    m_movingCamera = false;
    // With m_loopCounter at 2, pans start at counts 2 and 1, and the zone is locked at 0. Loop
    // mode ignores the count.
    m_loopCount = m_activeState == StateActive::Counter ? m_loopCounter : -1;
    UpdateVirtualState();
    if (engine::GameObject* camera = m_objectVirtualCamera.Get()) {
        camera->transform().SetPosition(m_positionCamera);
        camera->SetActive(false);
    }
}

void ObjectTriggerVirtualCamera::OnDestroy() {
    GameController::triggerEvent.Remove(this, &ObjectTriggerVirtualCamera::OnKeyTrigger);
    if (engine::Tween* tween = m_tweener.Get()) tween->Kill();
    StopLoopSound();
}

engine::GameObject* ObjectTriggerVirtualCamera::PlayerObject() {
    // Searched for again whenever the kept reference is empty, so a missing player is not
    // remembered as missing.
    if (!m_player) {
        if (Player* player = engine::GameObject::FindObjectOfType<Player>()) m_player = player->gameObject();
    }
    return m_player.Get();
}

void ObjectTriggerVirtualCamera::OnTriggerEnter2D(engine::Collider2D& other) {
    // While m_movingCamera is set, another player collider entering neither restarts the pan nor
    // uses one up.
    if (!other.CompareTag(GameConstant::TAG_PLAYER) || m_hasLockActive() || m_movingCamera) return;
    m_movingCamera = true;
    MoveCamera();
}

void ObjectTriggerVirtualCamera::OnTriggerExit2D(engine::Collider2D& other) {
    // A pan started by the key leaves m_movingCamera false, so walking out of the zone does not
    // end it.
    if (!other.CompareTag(GameConstant::TAG_PLAYER) || !m_movingCamera) return;
    m_movingCamera = false;
    BackToPlayer();
}

void ObjectTriggerVirtualCamera::OnKeyTrigger(const std::string& key, bool state) {
    if (m_keyTrigger.empty() || key != m_keyTrigger || m_hasLockActive()) return;
    if (state) {
        MoveCamera();
    } else {
        BackToPlayer();
    }
}

void ObjectTriggerVirtualCamera::MoveCamera() {
    // Must come before the retarget: it puts the marker back at the zone, so the camera does not
    // start from where the last pan ended.
    ResetTarget();
    engine::Transform* marker = m_target.Get();
    GameController::UpdateTargetVirtualCamera(marker ? &marker->gameObject() : nullptr);
    // Counted at the start, so a pan that is cut short is used up as well.
    --m_loopCount;
    // With no marker there is nothing to tween, so arrival follows at once.
    if (!marker) {
        OnArrived();
        return;
    }
    engine::Ref<ObjectTriggerVirtualCamera> self(*this);
    auto& tween = engine::TransformTweens::DOMove(*marker, m_positionCamera, m_timeMove);
    tween.SetEase(engine::Ease::Linear).OnComplete([self] {
        if (ObjectTriggerVirtualCamera* zone = self.Get()) zone->OnArrived();
    });
    m_tweener = tween;
}

void ObjectTriggerVirtualCamera::OnArrived() {
    if (!m_audioClip.empty()) {
        engine::GameObject* sound = SoundManager::PlaySound(m_audioClip, m_loop, false);
        // A looping clip is kept so that the reset can stop it.
        if (m_loop && sound) {
            // The earlier loop is destroyed before its reference is overwritten; after that
            // nothing here could stop it.
            StopLoopSound();
            m_loopSound = *sound;
        }
    }
    if (engine::GameObject* camera = m_objectVirtualCamera.Get()) camera->SetActive(true);
    if (m_isRevertCameraMain) m_revertRoutine = StartCoroutine(IWaitRevertCameraMain());
}

engine::Routine ObjectTriggerVirtualCamera::IWaitRevertCameraMain() {
    co_await engine::WaitSeconds(m_timeDelayRevertCameraMain);
    // Cleared before BackToPlayer, because ResetTarget stops whatever routine this handle names,
    // and that would be the one now running.
    m_revertRoutine = {};
    m_movingCamera = false;
    BackToPlayer();
}

void ObjectTriggerVirtualCamera::BackToPlayer() {
    GameController::UpdateTargetVirtualCamera(PlayerObject());
    ResetTarget();
}

void ObjectTriggerVirtualCamera::ResetTarget() {
    if (engine::Tween* tween = m_tweener.Get()) tween->Kill();
    m_tweener = {};
    if (engine::Transform* marker = m_target.Get()) marker->SetPosition(transform().position());
    if (m_revertRoutine.IsRunning()) StopCoroutine(m_revertRoutine);
    m_revertRoutine = {};
    if (engine::GameObject* camera = m_objectVirtualCamera.Get()) camera->SetActive(false);
    StopLoopSound();
}

void ObjectTriggerVirtualCamera::StopLoopSound() {
    if (engine::GameObject* sound = m_loopSound.Get()) engine::Destroy(sound);
    m_loopSound = {};
}

void ObjectTriggerVirtualCamera::UpdatePositionCamera(engine::Vector3 position) {
    m_positionCamera = position;
    if (engine::GameObject* camera = m_objectVirtualCamera.Get()) camera->transform().SetPosition(position);
}

void ObjectTriggerVirtualCamera::UpdateVirtualState() {
    if (engine::BoxCollider2D* box = m_boxCollider2D.Get()) box->SetEnabled(m_virtualState == VirtualState::Area);
}

}  // namespace game
