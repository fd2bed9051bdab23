#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/modes/play/ObjectMonsterBase.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace game {

class DropCoinMonster;

/// The auto-fire walker: patrols its floor, turning at walls and ledges, at half speed while it
/// reacts to a hit; hurts the player on touch and dies with an explosion, its coins dropping.
/// It is drawn facing right, so its x scale's sign is its walking direction. Summoners and
/// split-on-death components set up its copies by message.
class ObjectMonsterMoveFlatNew final : public ObjectMonsterBase {
    ENGINE_COMPONENT(ObjectMonsterMoveFlatNew)

    static constexpr const char* DIE_SOUND = "enemy_explode_2";
    static constexpr float DESTROY_AFTER_DEATH = 0.25f;

    /// Walking speed, world units per second.
    float m_speed = 5.0f;
    /// Walking direction: 1 right, -1 left.
    int m_direction = 1;
    /// Layers of walls and floors the turn rays test (bit mask).
    int m_wallLayer = 0;
    /// Size factor of the death effect.
    float m_scaleEffectDead = 1.0f;
    /// The walking body.
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// The box the turn rays start from.
    engine::Ref<engine::BoxCollider2D> m_collider;
    /// The part shown while alive.
    engine::Ref<engine::GameObject> m_body;
    /// The death effect's template (inactive).
    engine::Ref<engine::GameObject> m_effectDead;
    /// Drops the coins at death.
    engine::Ref<DropCoinMonster> m_dropCoinMonster;
    /// The unflipped local scale (zero: taken at creation).
    engine::Vector3 m_baseScale{0.0f, 0.0f, 0.0f};
    /// The speed at creation, world units per second.
    float m_baseSpeed = 0.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void FixedUpdate() override;

    void Dead() override;
    void DOSlowSpeed() override;
    void DoResumeSpeed() override;

    /// Velocity along the walking direction, keeping the vertical velocity.
    void Move();
    /// Faces the x scale against the walking direction (the walk itself does not use it).
    void UpdateDirection();

    void InitScale(engine::Vector3 scale);
    void InitDirection(int direction);
    void InitAnimation(std::string animation);
};

}  // namespace game
