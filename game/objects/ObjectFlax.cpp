/*
 * Passes the spike bed's width and push force on to its two halves and its picture; the damage
 * itself is dealt by the halves' own component.
 */
#include "game/objects/ObjectFlax.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

// Changes only the width and the local x; height, y and z stay as placed.
void FitHalf(engine::BoxCollider2D* half, float width, float centreX) {
    if (!half) return;
    half->SetSize({width, half->size().y});
    engine::Transform& at = half->transform();
    const engine::Vector3 local = at.localPosition();
    at.SetLocalPosition({centreX, local.y, local.z});
}

void SetForce(engine::BoxCollider2D* half, float magnitude) {
    if (!half) return;
    if (auto* effector = half->GetComponent<engine::AreaEffector2D>()) effector->SetForceMagnitude(magnitude);
}

}  // namespace

void ObjectFlax::Fields(engine::FieldVisitor& v) {
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_width", m_width);
    v.Field("m_forceMagnitude", m_forceMagnitude);
    v.Field("m_left", m_left);
    v.Field("m_right", m_right);
    v.Field("m_item", m_item);
}

void ObjectFlax::ResizeWidth() {
    // The halves meet at the bed's centre: a width of 5 gives two boxes 2.5 wide at -1.25 and
    // 1.25, covering -2.5 to 0 and 0 to 2.5.
    FitHalf(m_left.Get(), m_width / 2.0f, -m_width / 4.0f);
    FitHalf(m_right.Get(), m_width / 2.0f, m_width / 4.0f);
    if (engine::SpriteRenderer* item = m_item.Get()) item->SetSize({m_width, item->size().y});
}

void ObjectFlax::UpdateForce() {
    // Both halves get the same magnitude, so the direction of the push has to come from each
    // effector's own settings.
    SetForce(m_left.Get(), static_cast<float>(m_forceMagnitude));
    SetForce(m_right.Get(), static_cast<float>(m_forceMagnitude));
}

}  // namespace game
