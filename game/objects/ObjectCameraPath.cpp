/*
 * Switches a zone's virtual camera on and off as the player enters and leaves. Start gives the
 * camera its follow target, and both trigger handlers go through ShowCamera.
 */
#include "game/objects/ObjectCameraPath.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/VirtualCamera.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectCameraPath::Fields(engine::FieldVisitor& v) { v.Field("m_virtualCamera", m_virtualCamera); }

void ObjectCameraPath::Start() {
    engine::VirtualCamera* camera = m_virtualCamera.Get();
    if (!camera) return;
    // When no object has the tag, the camera keeps the follow target it already had.
    if (engine::GameObject* follow = engine::GameObject::FindWithTag(TAG_CAMERA_FOLLOW)) {
        camera->SetFollow(&follow->transform());
    }
}

void ObjectCameraPath::OnTriggerEnter2D(engine::Collider2D& other) {
    // Other colliders are ignored, so they cannot switch the view.
    if (other.CompareTag(GameConstant::TAG_PLAYER)) ShowCamera(true);
}

void ObjectCameraPath::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.CompareTag(GameConstant::TAG_PLAYER)) ShowCamera(false);
}

void ObjectCameraPath::ShowCamera(bool show) {
    // The camera's whole game object is toggled, not just the component.
    if (engine::VirtualCamera* camera = m_virtualCamera.Get()) camera->gameObject().SetActive(show);
}

}  // namespace game
