/*
 * Shows a line sprite of set length that follows the position and angle reported for the laser
 * gun. Static events drive it: stopping the player hides the sprite and resuming shows it again,
 * while the object itself goes on following the gun.
 */
#include "game/core/AimingLine.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameController.h"
#include "game/modes/autofire/AutoFireController.h"

namespace game {

void AimingLine::Fields(engine::FieldVisitor& v) {
    v.Field("m_distance", m_distance);
    v.Field("m_direction", m_direction);
    v.Field("m_startPoint", m_startPoint);
    v.Field("m_line", m_line);
}

void AimingLine::Awake() {
    UpdateDistance();
    GameController::stopPlayerEvent.Add(this, &AimingLine::OnStopPlayer);
    GameController::resumePlayerEvent.Add(this, &AimingLine::OnResumePlayer);
    AutoFireController::OnUpdateLaserGun.Add(this, &AimingLine::OnUpdateLaserGun);
}

// Each subscription made in Awake is taken back here, since the events are static and outlive this
// object.
void AimingLine::OnDestroy() {
    GameController::stopPlayerEvent.Remove(this, &AimingLine::OnStopPlayer);
    GameController::resumePlayerEvent.Remove(this, &AimingLine::OnResumePlayer);
    AutoFireController::OnUpdateLaserGun.Remove(this, &AimingLine::OnUpdateLaserGun);
}

void AimingLine::UpdateDistance() {
    engine::SpriteRenderer* line = m_line.Get();
    if (!line) return;
    // Only the length changes; the sprite keeps its height. The direction becomes the x scale, so
    // -1 mirrors the line to the other side.
    line->SetSize({m_distance, line->size().y});
    line->transform().SetLocalScale({static_cast<float>(m_direction), 1.0f, 1.0f});
}

void AimingLine::OnStopPlayer(bool /*isFinish*/) {
    if (m_line) m_line->SetEnabled(false);
}

void AimingLine::OnResumePlayer() {
    if (m_line) m_line->SetEnabled(true);
}

void AimingLine::OnUpdateLaserGun(engine::Vector3 worldPos, float angle) {
    transform().SetPosition({worldPos.x, worldPos.y, 0.0f});
    transform().SetRotationZ(angle);
}

}  // namespace game
