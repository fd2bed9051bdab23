/*
 * Keeps a sprite and two points in step, in either direction. UpdateLine fits the sprite to the
 * points, while UpdatePos moves the points to the sprite's ends. InitPoint makes missing points as
 * children of this object; until then the getters fall back on this object's own position.
 */
#include "game/objects/ObjectCar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void ObjectCar::Fields(engine::FieldVisitor& v) {
    v.Field("m_startPoint", m_startPoint);
    v.Field("m_endPoint", m_endPoint);
    v.Field("m_line", m_line);
}

engine::Vector3 ObjectCar::GetStartPoint() const {
    return m_startPoint ? m_startPoint->position() : transform().position();
}

engine::Vector3 ObjectCar::GetEndPoint() const { return m_endPoint ? m_endPoint->position() : transform().position(); }

void ObjectCar::InitPoint() {
    if (!m_startPoint) m_startPoint = engine::GameObject::Create("start", &transform()).transform();
    if (!m_endPoint) m_endPoint = engine::GameObject::Create("end", &transform()).transform();
}

void ObjectCar::UpdateLine() {
    engine::SpriteRenderer* line = m_line.Get();
    if (!line) return;
    const engine::Vector3 a = GetStartPoint();
    const engine::Vector3 b = GetEndPoint();
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    // From a = (0, 0) to b = (3, 4) the centre is (1.5, 2), the angle about 53.1 degrees and the
    // width 5; the height stays as it was.
    line->transform().SetPosition((a + b) * 0.5f);
    line->transform().SetRotationZ(std::atan2(dy, dx) * engine::Mathf::RAD_2_DEG);
    line->SetSize({std::sqrt(dx * dx + dy * dy), line->size().y});
}

void ObjectCar::UpdatePos() {
    const engine::SpriteRenderer* line = m_line.Get();
    if (!line || !m_startPoint || !m_endPoint) return;
    // right() follows the sprite's rotation, so half a width along it reaches an end. The start
    // takes the minus side, matching the start-to-end angle in UpdateLine.
    const engine::Vector3 half = line->transform().right() * (line->size().x * 0.5f);
    m_startPoint->SetPosition(line->transform().position() - half);
    m_endPoint->SetPosition(line->transform().position() + half);
}

}  // namespace game
