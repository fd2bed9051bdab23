#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

class ObjectBox;
class Player;

/// The zone of a box where the player stands: it carries the player, and walking on a pushable
/// box slides the box under the player against the pressed direction.
class ObjectBoxChild final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectBoxChild)

    /// Seconds-based slide speed of a pushable box under a walking player, units per second.
    static constexpr float PUSH_SPEED = 2.0f;

    /// The box this part belongs to.
    engine::Ref<ObjectBox> m_box;
    /// The box's body, frozen while it may not be pushed.
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// The box's parent at its first frame.
    engine::Ref<engine::Transform> parent;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void Reset();
    void Freeze();
    void UnFreeze();
    void OnPlayerMove();
    Player* player() const;

private:
    bool IsPush() const;
    void Listen(bool on);

    engine::Vector3 m_scale = engine::Vector3::one();
    engine::Ref<Player> m_player;
};

}  // namespace game
