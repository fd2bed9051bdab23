/*
 * Ties a cutscene camera's active state to the cutscene's events and announces its blend time on
 * enabling. A skip switches the camera off unconditionally, while a normal ending does so only
 * with m_hasToBeDisable set.
 */
#include "game/core/CameraBlendController.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/CutSceneController.h"
#include "game/core/GameController.h"

namespace game {

void CameraBlendController::Fields(engine::FieldVisitor& v) {
    v.Field("m_blendTime", m_blendTime);
    v.Field("m_hasToBeDisable", m_hasToBeDisable);
}

void CameraBlendController::Awake() {
    if (auto* camera = GetComponent<engine::VirtualCamera>()) m_virtualCamera = *camera;
    // Subscribed from Awake to OnDestroy rather than while enabled, so switching the object off
    // does not drop the handlers. Each Add needs its Remove in OnDestroy.
    CutSceneController::beginFinishEvent.Add(this, &CameraBlendController::OnCutsceneEnd);
    CutSceneController::skipCutsceneEvent.Add(this, &CameraBlendController::OnSkipCutscene);
}

void CameraBlendController::OnEnable() { GameController::UpdateBlendTime(m_blendTime); }

void CameraBlendController::OnDestroy() {
    CutSceneController::beginFinishEvent.Remove(this, &CameraBlendController::OnCutsceneEnd);
    CutSceneController::skipCutsceneEvent.Remove(this, &CameraBlendController::OnSkipCutscene);
}

void CameraBlendController::OnCutsceneEnd() {
    if (m_hasToBeDisable) gameObject().SetActive(false);
}

void CameraBlendController::OnSkipCutscene() { gameObject().SetActive(false); }

}  // namespace game
