#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Player;

/// A trolley on a rail: the player who boards it rides along, steering it with the move
/// buttons (the target moves 0.1 a frame while a button is held, kept on the rail 2.3 units
/// short of its drawn end); while a rider is aboard the trolley eases 5 % of the way to its
/// target each frame and turns its wheels. The boarding zone sits on the trolley and forwards
/// its contacts by message ("OnTruckleEnter", "OnTruckleExit").
class ObjectCarTruckle final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectCarTruckle)

    static constexpr float TARGET_STEP = 0.1f;
    static constexpr float RAIL_MARGIN = 2.3f;
    static constexpr float FOLLOW = 0.05f;
    static constexpr float WHEEL_TURN = 2000.0f;

    /// The cart's body, moved along its track.
    engine::Ref<engine::Transform> m_truckle;
    /// The rail; its drawn width is the rail's length.
    engine::Ref<engine::SpriteRenderer> m_line;
    /// The left wheel, turned as the cart moves.
    engine::Ref<engine::Transform> m_wheelLeft;
    /// The right wheel, turned as the cart moves.
    engine::Ref<engine::Transform> m_wheelRight;

    engine::Vector3 m_target;
    engine::Vector3 m_startPos;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnTruckleEnter(engine::Collider2D* other);
    void OnTruckleExit(engine::Collider2D* other);
    void OnMoveLeft();
    void OnMoveRight();
    /// Listens to the left and right input, dropping earlier registrations first.
    void RegMove();
    void UnRegMove();
    /// Keeps the target on the rail.
    void CheckTarget();

    Player* rider() const;

private:
    static Player* BodyOf(engine::Collider2D* other);

    engine::Ref<Player> m_rider;
    float m_wheelStep = 0.0f;
};

}  // namespace game
