#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// One background layer of a level: it follows a share of the camera's sideways motion and
/// jumps by a third of its sprite's width when the camera has run past it, so that a sprite
/// three screens wide seems endless. The level cameras drive it.
class BackgroundParallax : public engine::Behaviour {
    ENGINE_COMPONENT(BackgroundParallax)

public:
    /// Share of the camera's x motion the layer follows (1: fixed to the camera).
    float m_parallaxEffect = 0.5f;
    /// The camera that looks at the layer.
    engine::Ref<engine::Camera> m_camera;

    void Fields(engine::FieldVisitor& v) override;

    /// Takes the sprite and the view width; with maxSizeY > 0 places the layer for it.
    void Init(float maxSizeY, engine::Vector3 cameraPosition);
    /// Follows the camera and jumps the layer when the camera has run past it.
    void Execute(engine::Vector3 cameraPosition);
    /// Places the layer's height for a reference layer of height maxSizeY.
    void UpdatePos(float maxSizeY);
    /// The sprite's height (0 without a sprite).
    float GetSizeY() const;
    engine::SpriteRenderer* Renderer() const;

    float startPosX() const { return m_startPosX; }

private:
    float m_length = 0.0f;
    float m_startPosX = 0.0f;
    float m_width = 0.0f;
    float m_lastCameraX = 0.0f;
};

}  // namespace game
