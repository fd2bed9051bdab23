#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// A zone with its own virtual camera: the camera is switched on while the player is inside,
/// so the rig blends to it, and follows the level's "camera-follow" point when there is one.
class ObjectCameraPath final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectCameraPath)

    /// The tag of the level's camera follow point.
    static constexpr const char* TAG_CAMERA_FOLLOW = "camera-follow";

    /// The zone's virtual camera, on while the player is inside.
    engine::Ref<engine::VirtualCamera> m_virtualCamera;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void ShowCamera(bool show);
};

}  // namespace game
