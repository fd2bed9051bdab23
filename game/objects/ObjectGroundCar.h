#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class Collision2D;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class Player;

/// A car the player drives left or right with the move buttons: standing in the car's front
/// zone and pressing towards its facing drives it at `m_speed`; a wall ahead stops it and its
/// tilt stays within 45 degrees. The floor zone carries the player, who moves with the car.
/// The zones are child colliders that forward their contacts by message (Trigger2DHelper).
class ObjectGroundCar final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectGroundCar)

    static constexpr float MAX_TILT = 45.0f;
    static constexpr float WALL_MARGIN = 0.1f;

    /// Driving speed (units/s).
    float m_speed = 5.0f;
    /// The car's body.
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// The car's skeleton.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// The car's body collider, for the wall check.
    engine::Ref<engine::Collider2D> m_collider;
    /// The layers that count as a wall ahead.
    int m_layerWall = 0;

    engine::Ref<Player> m_player;
    bool m_playerEnter = false;
    bool m_activeLeft = false;
    bool m_activeRight = false;
    bool m_moving = false;
    int m_moveDirection = 1;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void OnMoveLeft();
    void OnMoveRight();
    void OnStopMove();
    void OnLeftEnter(engine::Collider2D* other);
    void OnLeftExit(engine::Collider2D* other);
    void OnRightEnter(engine::Collider2D* other);
    void OnRightExit(engine::Collider2D* other);
    void OnFloorTriggerEnter(engine::Collider2D* other);
    void OnFloorTriggerExit(engine::Collider2D* other);
    void OnFloorCollisionEnter(const engine::Collision2D* collision);

    /// +1 when the car faces right (positive x scale), else -1.
    int face() const;

private:
    void Press(int direction);
    void ClampTilt();
    static Player* PlayerOf(engine::Collider2D* other);
    void PlayLoop(const char* animation);
};

}  // namespace game
