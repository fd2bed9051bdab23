/*
 * Scrolls a background layer with the camera and shifts its base position so the picture never
 * seems to end. Init must run before Execute, because it measures the sprite and the view; Execute
 * then runs with each new camera position.
 */
#include "game/core/BackgroundParallax.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void BackgroundParallax::Fields(engine::FieldVisitor& v) {
    v.Field("m_parallaxEffect", m_parallaxEffect);
    v.Field("m_camera", m_camera);
}

engine::SpriteRenderer* BackgroundParallax::Renderer() const { return GetComponent<engine::SpriteRenderer>(); }

float BackgroundParallax::GetSizeY() const {
    const engine::SpriteRenderer* sprite = Renderer();
    return sprite ? sprite->size().y * transform().localScale().y : 0.0f;
}

void BackgroundParallax::Init(float maxSizeY, engine::Vector3 cameraPosition) {
    const engine::SpriteRenderer* sprite = Renderer();
    m_startPosX = 0.0f;
    m_length = sprite ? sprite->size().x * transform().localScale().x / 3.0f : 0.0f;
    const engine::Camera* camera = m_camera.Get();
    if (!camera) camera = engine::Camera::main();
    m_width = camera ? camera->orthographicSize() * camera->aspect() : 0.0f;
    if (maxSizeY > 0.0f) UpdatePos(maxSizeY);
    // Starting 2 units off makes the first Execute pass its test for more than 1 unit of camera
    // motion.
    m_lastCameraX = cameraPosition.x - 2.0f;
}

void BackgroundParallax::Execute(engine::Vector3 cameraPosition) {
    engine::Vector3 position = transform().position();
    position.x = m_startPosX + cameraPosition.x * m_parallaxEffect;
    transform().SetPosition(position);
    if (m_length <= 0.0f) return;
    // How far the camera has moved relative to the layer. With an effect of 0.5 and the camera at
    // 20, the layer sits at 10 and this is 10; a half view width of 8 then moves the base one
    // length to the right.
    const float relative = cameraPosition.x * (1.0f - m_parallaxEffect);
    const bool moved = std::fabs(cameraPosition.x - m_lastCameraX) > 1.0f;
    if (!moved) return;
    if (relative > m_startPosX + m_width) {
        m_startPosX += m_length;
    } else if (relative < m_startPosX - m_width) {
        m_startPosX -= m_length;
    } else {
        return;
    }
    // Still outside the new range: the next frame may jump again.
    if (relative <= m_startPosX + m_width && relative >= m_startPosX - m_width) m_lastCameraX = cameraPosition.x;
}

void BackgroundParallax::UpdatePos(float maxSizeY) {
    const engine::Vector3 local = transform().localPosition();
    // A layer 8 high against a reference of 12 goes to -1; equal heights give 0.
    transform().SetLocalPosition({local.x, (maxSizeY - GetSizeY()) * -0.25f, 0.0f});
}

}  // namespace game
