#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The aiming laser line of the helicopter mode, a child of the player: its line sprite is
/// m_distance long and points along m_direction; each frame the player reports where its gun
/// is and the angle it aims at, and the line follows.
class ObjectLineLaserGun final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectLineLaserGun)

    enum class Direction { Left = -1, Right = 1 };
    friend engine::EnumNameTable EnumNamesOf(Direction) {
        static constexpr engine::EnumName names[] = {{"Left", Direction::Left}, {"Right", Direction::Right}};
        return {names};
    }

    static constexpr float DEFAULT_DISTANCE = 10.0f;

    /// Length of the line, world units.
    float m_distance = DEFAULT_DISTANCE;
    /// The side the line points to from the gun (the line's x scale: -1 or 1).
    Direction m_direction = Direction::Right;
    /// The line's sprite, on a child of this object.
    engine::Ref<engine::SpriteRenderer> m_line;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The line's length and direction from the fields.
    void UpdateDistance();
    void OnUpdateAngleLaserGun(engine::Vector3 worldPos, float angle);
};

}  // namespace game
