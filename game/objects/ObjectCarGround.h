#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class Player;

/// A car that, once the player boards it, drives at 10 units a second to a target x and stops
/// there for good. The rider's x is held at the boarding zone and walls keep the rider in while
/// it drives; a rider who gets out stops it, and it can be boarded again until it has arrived.
class ObjectCarGround final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectCarGround)

    static constexpr float SPEED = 10.0f;

    /// The car's skeleton.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// The boarding zone, on the car's own object; the rider's x is held at its x.
    engine::Ref<engine::Collider2D> m_triggerIn;
    /// The zone that lets the player off, on once the player is aboard.
    engine::Ref<engine::Collider2D> m_triggerOut;
    /// The left wall that keeps the player aboard.
    engine::Ref<engine::Collider2D> m_wallLeft;
    /// The right wall that keeps the player aboard.
    engine::Ref<engine::Collider2D> m_wallRight;
    /// Marks the x where the drive ends; it stays in place while the car drives.
    engine::Ref<engine::Transform> m_targetMoveX;

    int m_moveDir = 0;
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    bool m_isMoving = false;
    engine::Ref<Player> m_player;
    bool m_reached = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    /// True starts driving ("active"); false stops ("idle") and forgets the rider.
    void SetControl(bool Allow);

private:
    void HoldRider();
    void EnableWalls(bool enabled);
    void PlayLoop(const char* animation);
    void Stop();
};

}  // namespace game
