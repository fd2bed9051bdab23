#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// Zooms the level camera to `m_ratio` while its object is enabled and back to 1 when it is
/// disabled, each over `m_time` seconds (a timeline or trigger switches the object).
class ObjectZoomDummy final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectZoomDummy)

    /// The camera's zoom inside the zone (its size times this).
    float m_ratio = 1.5f;
    /// Seconds of the zoom in and out.
    float m_time = 2.0f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Sets the zoom flag and zooms in (true) or back to 1 (false).
    void Zoom(bool in);
};

}  // namespace game
