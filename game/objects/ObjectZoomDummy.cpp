/*
 * Ties the camera zoom to the object's enabled state, with no collider or tag test: enabling asks
 * for m_ratio, disabling for 1, both through Zoom.
 */
#include "game/objects/ObjectZoomDummy.h"

#include "game/core/GameController.h"
#include "game/frame/MainModel.h"

namespace game {

void ObjectZoomDummy::Fields(engine::FieldVisitor& v) {
    v.Field("m_ratio", m_ratio);
    v.Field("m_time", m_time);
}

void ObjectZoomDummy::OnEnable() { Zoom(true); }

void ObjectZoomDummy::OnDisable() { Zoom(false); }

void ObjectZoomDummy::Zoom(bool in) {
    MainModel::cameraIsZooming = in;
    GameController::ZoomCamera(in ? m_ratio : 1.0f, m_time);
}

}  // namespace game
