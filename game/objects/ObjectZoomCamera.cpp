/*
 * Turns the player's entry and exit into camera zooms: both trigger callbacks filter by tag and
 * meet in Zoom, which writes the flag in MainModel before it asks GameController for the blend.
 */
#include "game/objects/ObjectZoomCamera.h"

#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"

namespace game {

void ObjectZoomCamera::Fields(engine::FieldVisitor& v) {
    v.Field("m_ratio", m_ratio);
    v.Field("m_time", m_time);
}

void ObjectZoomCamera::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag(GameConstant::TAG_PLAYER)) Zoom(true);
}

void ObjectZoomCamera::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.CompareTag(GameConstant::TAG_PLAYER)) Zoom(false);
}

void ObjectZoomCamera::Zoom(bool in) {
    MainModel::cameraIsZooming = in;
    GameController::ZoomCamera(in ? m_ratio : 1.0f, m_time);
}

}  // namespace game
