/*
 * Frames the player and the room's monsters together. Static events fill the target list and set
 * the zoom type and smooth time; TargetPoint turns the list into the point to follow, and ZoomStep
 * turns its horizontal spread into a view size. The player is put at the front of the list, which
 * SpreadOfTargets relies on, and CenterOfTargets also clears out destroyed targets. Handlers added
 * in Awake are removed in OnDestroy.
 */
#include "game/modes/play/CameraMovementAutoFire.h"

#include <algorithm>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/GameController.h"
#include "game/modes/autofire/AutoFireController.h"

namespace game {

float CameraMovementAutoFire::SmoothTimeOf(CameraSmoothTimeState state) {
    switch (state) {
        case CameraSmoothTimeState::ShowClear:
            return 0.5f;
        case CameraSmoothTimeState::Fighting:
            return 1.2f;
        case CameraSmoothTimeState::ChangeRoom:
        case CameraSmoothTimeState::ShowBoss:
        case CameraSmoothTimeState::DoneShowBoss:
            // The room change and both boss states share the quick 0.2 seconds returned below.
            break;
    }
    return 0.2f;
}

float CameraMovementAutoFire::WantedHalfHeight(float spread, CameraZoomRoomType type) {
    // The spread becomes a share from 0 to 1: half the limiter gives a size midway between
    // MAX_CAMERA_ZOOM and the room's widest. Beyond the limiter the view widens no further.
    const float t = std::clamp(spread / CAMERA_ZOOM_LIMITER, 0.0f, 1.0f);
    const float widest = type == CameraZoomRoomType::Boss ? MIN_CAMERA_ZOOM_BOSS_ROOM : MIN_CAMERA_ZOOM;
    return MAX_CAMERA_ZOOM + (widest - MAX_CAMERA_ZOOM) * t;
}

void CameraMovementAutoFire::Awake() {
    CameraMovementNormal::Awake();
    AutoFireController::onAddMonsterToCameraTargetListEvent.Add(this,
                                                                &CameraMovementAutoFire::AddMonsterToCameraTargetList);
    AutoFireController::onRemoveMonsterFromCameraTargetListEvent.Add(
        this, &CameraMovementAutoFire::RemoveMonsterFromCameraTargetList);
    AutoFireController::onChangeCameraZoomRoomTypeEvent.Add(this, &CameraMovementAutoFire::ChangeCameraZoomRoomType);
    GameController::onChangeCameraSmoothTimeEvent.Add(this, &CameraMovementAutoFire::ChangeCameraSmoothTime);
    m_smoothTimeState = CameraSmoothTimeState::ChangeRoom;
    m_smoothTime = SmoothTimeOf(m_smoothTimeState);
    // Taken before any shake has turned the camera; OnShake returns to this angle.
    m_baseLocalRotation = transform().localRotationZ();
}

void CameraMovementAutoFire::OnDestroy() {
    AutoFireController::onAddMonsterToCameraTargetListEvent.Remove(
        this, &CameraMovementAutoFire::AddMonsterToCameraTargetList);
    AutoFireController::onRemoveMonsterFromCameraTargetListEvent.Remove(
        this, &CameraMovementAutoFire::RemoveMonsterFromCameraTargetList);
    AutoFireController::onChangeCameraZoomRoomTypeEvent.Remove(this, &CameraMovementAutoFire::ChangeCameraZoomRoomType);
    GameController::onChangeCameraSmoothTimeEvent.Remove(this, &CameraMovementAutoFire::ChangeCameraSmoothTime);
    CameraMovementNormal::OnDestroy();
}

void CameraMovementAutoFire::AddMonsterToCameraTargetList(engine::Transform* target) {
    // No check for duplicates: a target added twice is listed twice and needs two removals. Centre
    // and spread are unaffected, as they depend only on the outermost positions.
    if (target) m_targetsList.emplace_back(*target);
}

void CameraMovementAutoFire::RemoveMonsterFromCameraTargetList(engine::Transform* target) {
    const auto at = std::find_if(m_targetsList.begin(), m_targetsList.end(),
                                 [target](const engine::Ref<engine::Transform>& t) { return t.Get() == target; });
    // Only the first match goes, and a target that is not listed is ignored.
    if (at != m_targetsList.end()) m_targetsList.erase(at);
}

void CameraMovementAutoFire::ChangeCameraZoomRoomType(CameraZoomRoomType type) { m_zoomRoomType = type; }

void CameraMovementAutoFire::ChangeCameraSmoothTime(CameraSmoothTimeState state) {
    // The fight a boss's entrance starts keeps the entrance's quick follow.
    if (state == CameraSmoothTimeState::Fighting && m_smoothTimeState == CameraSmoothTimeState::ShowBoss)
        state = CameraSmoothTimeState::DoneShowBoss;
    m_smoothTimeState = state;
    m_smoothTime = SmoothTimeOf(state);
}

bool CameraMovementAutoFire::TargetPoint(engine::GameObject& player, engine::Vector3& point) {
    // Runs when the player is first seen or replaced by another object, so the same player is not
    // inserted again each frame.
    if (m_player.Get() != &player) {
        m_player = player;
        m_targetsList.insert(m_targetsList.begin(), engine::Ref<engine::Transform>(player.transform()));
    }
    // In the other states the camera goes to a set point, and the target list plays no part.
    if (m_state != State::Player) {
        point = m_targetPoint;
        return true;
    }
    const engine::Vector3 centre = CenterOfTargets();
    // A centre at the very origin means nothing to frame yet: the view waits a frame.
    if (centre.x * centre.x + centre.y * centre.y + centre.z * centre.z < 1e-10f) return false;
    // The camera keeps its own depth; only x and y come from the targets.
    point = {centre.x, centre.y, m_zAxis};
    return true;
}

engine::Vector3 CameraMovementAutoFire::CenterOfTargets() {
    if (m_targetsList.empty()) {
        engine::GameObject* player = FindPlayer();
        if (!player) return {};
        m_targetsList.emplace_back(player->transform());
    }
    // A lone target needs no box. If it has been destroyed the result is the origin, which
    // TargetPoint takes as nothing to frame.
    if (m_targetsList.size() == 1) {
        const engine::Transform* only = m_targetsList[0].Get();
        return only ? only->position() : engine::Vector3{};
    }
    const engine::Transform* first = m_targetsList[0].Get();
    engine::Vector3 low = first ? first->position() : engine::Vector3{};
    engine::Vector3 high = low;
    // One pass both grows the box and drops targets destroyed without a remove event.
    std::erase_if(m_targetsList, [&](const engine::Ref<engine::Transform>& target) {
        const engine::Transform* live = target.Get();
        if (!live) return true;
        const engine::Vector3 at = live->position();
        low = {std::min(low.x, at.x), std::min(low.y, at.y), std::min(low.z, at.z)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y), std::max(high.z, at.z)};
        return false;
    });
    // The middle of the box, not the average: targets at x 0, 2 and 10 give 5, not 4, so a crowd
    // on one side does not pull the view off a lone target on the other.
    return (low + high) * 0.5f;
}

float CameraMovementAutoFire::SpreadOfTargets() const {
    // Without a live first target there is no starting x to measure from, so the spread is 0 and
    // the view closes in.
    if (m_targetsList.empty() || !m_targetsList[0].Get()) return 0.0f;
    float low = m_targetsList[0]->position().x;
    float high = low;
    // Only x counts, so height differences do not widen the view. Destroyed targets are skipped
    // here, not erased, as the method is const.
    for (const engine::Ref<engine::Transform>& target : m_targetsList) {
        if (const engine::Transform* live = target.Get()) {
            low = std::min(low, live->position().x);
            high = std::max(high, live->position().x);
        }
    }
    return high - low;
}

void CameraMovementAutoFire::ZoomStep() {
    engine::Camera* camera = ViewCamera();
    if (!camera) return;
    const float current = camera->orthographicSize();
    const float wanted = WantedHalfHeight(SpreadOfTargets(), m_zoomRoomType);
    // Widening is quicker than closing in, so a monster coming into view is never cut off long.
    const float rate = current <= wanted ? 2.0f : 1.0f;
    // Each frame covers a share of the remaining gap: at 0.02 seconds, widening from 6 toward 8
    // moves 4% of the gap, to 6.08. The clamp keeps a long frame from overshooting the wanted
    // size.
    const float size = current + (wanted - current) * std::clamp(engine::Time::deltaTime * rate, 0.0f, 1.0f);
    camera->SetOrthographicSize(size);
    // The parallax is given the same new size, so the background stays matched to the view.
    ScaleParallax(size);
}

void CameraMovementAutoFire::OnShake() {
    // Earlier tweens on this transform end first; two shakes at once would both write its position
    // and rotation.
    engine::Tweens::Kill(transform(), true);
    engine::ShakeOptions options;
    options.vibrato = SHAKE_VIBRATO;
    options.randomness = SHAKE_RANDOMNESS;
    options.fadeOut = true;
    engine::TransformTweens::DOShakePosition(transform(), SHAKE_SECONDS, SHAKE_STRENGTH, options);
    engine::Ref<CameraMovementAutoFire> self(*this);
    // The angle is put back to the one stored in Awake, not the one at the start of this shake, so
    // a shake that interrupts another cannot leave the view tilted. The Ref covers a camera
    // destroyed before the end.
    engine::TransformTweens::DOShakeRotation(transform(), SHAKE_SECONDS, SHAKE_STRENGTH, options).OnComplete([self] {
        if (CameraMovementAutoFire* camera = self.Get())
            camera->transform().SetLocalRotationZ(camera->m_baseLocalRotation);
    });
}

}  // namespace game
