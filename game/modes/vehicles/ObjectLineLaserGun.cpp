/*
 * Draws the helicopter's aiming line: Start sizes and places the sprite once from the fields, and
 * the hub's laser-gun event then moves and turns the whole object. The sprite is on a child, so it
 * follows without being sized again. Awake checks the length before Start uses it.
 */
#include "game/modes/vehicles/ObjectLineLaserGun.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/modes/helicopter/HelicopterController.h"
#include "game/modes/vehicles/VehicleTuning.h"

namespace game {

void ObjectLineLaserGun::Fields(engine::FieldVisitor& v) {
    v.Field("m_distance", m_distance);
    v.Field("m_direction", m_direction);
    v.Field("m_line", m_line);
}

void ObjectLineLaserGun::Awake() {
    m_distance = VehicleTuning::Positive(m_distance, DEFAULT_DISTANCE, *this, "m_distance");
    HelicopterController::onUpdateLaserGunEvent.Add(this, &ObjectLineLaserGun::OnUpdateAngleLaserGun);
}

void ObjectLineLaserGun::OnDestroy() {
    HelicopterController::onUpdateLaserGunEvent.Remove(this, &ObjectLineLaserGun::OnUpdateAngleLaserGun);
}

void ObjectLineLaserGun::Start() { UpdateDistance(); }

void ObjectLineLaserGun::UpdateDistance() {
    engine::SpriteRenderer* line = m_line.Get();
    if (!line) return;
    // The enum's value is the sign. For Left with a length of 10 the scale is -1 and the local x
    // is -5, so the line covers -10 to 0.
    const float direction = static_cast<float>(m_direction);
    line->SetSize({m_distance, line->size().y});
    line->transform().SetLocalScale({direction, 1.0f, 1.0f});
    // Sprites are drawn about their centre: the line starts at this object, at the gun.
    line->transform().SetLocalPosition({direction * m_distance * 0.5f, 0.0f, 0.0f});
}

void ObjectLineLaserGun::OnUpdateAngleLaserGun(engine::Vector3 worldPos, float angle) {
    transform().SetPosition({worldPos.x, worldPos.y, 0.0f});
    transform().SetRotationZ(angle);
}

}  // namespace game
