#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

/// The laser sight drawn from the player's gun in the auto-fire mode: it follows the gun's
/// position and angle every frame and hides while the player is stopped.
class AimingLine final : public engine::Behaviour {
    ENGINE_COMPONENT(AimingLine)

    enum class Direction { Left = -1, Right = 1 };
    friend engine::EnumNameTable EnumNamesOf(Direction) {
        static constexpr engine::EnumName names[] = {{"Left", Direction::Left}, {"Right", Direction::Right}};
        return {names};
    }

    /// Length of the line.
    float m_distance = 5.0f;
    /// The side the line points to from the start point (the x scale of the line: -1 or 1).
    Direction m_direction = Direction::Right;
    /// Where the line starts (the editor's guide).
    engine::Ref<engine::Transform> m_startPoint;
    /// The sight's picture.
    engine::Ref<engine::SpriteRenderer> m_line;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    /// The line's width becomes its length, drawn toward its direction.
    void UpdateDistance();
    void OnStopPlayer(bool isFinish);
    void OnResumePlayer();
    void OnUpdateLaserGun(engine::Vector3 worldPos, float angle);
};

}  // namespace game
