#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// A zone that zooms the level camera to `m_ratio` while the player is inside and back to 1 when
/// the player leaves, each over `m_time` seconds. The zoom flag is set first, so the camera
/// does not re-apply its own pending zoom after a blend meanwhile.
class ObjectZoomCamera final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectZoomCamera)

    /// The camera's zoom inside the zone (its size times this).
    float m_ratio = 1.5f;
    /// Seconds of the zoom in and out.
    float m_time = 2.0f;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    /// Sets the zoom flag and zooms in (true) or back to 1 (false).
    void Zoom(bool in);
};

}  // namespace game
