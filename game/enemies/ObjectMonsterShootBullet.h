#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

/// The walking shooter's bullet: flies straight along its own right axis at its speed, hurts
/// the player it touches (with its own name as the source) and ends on the player, terrain, a
/// box or a player bullet: impact sound, picture off, impact effect shown, gone 2/3 s later. A
/// bullet that hits nothing ends after LIFETIME seconds or once it leaves the level's bounds.
class ObjectMonsterShootBullet final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectMonsterShootBullet)

    static constexpr float HEARING_DISTANCE = 10.0f;
    static constexpr float IMPACT_SECONDS = 0.6666667f;
    /// Far longer than any flight across a level.
    static constexpr float LIFETIME = 20.0f;

    /// The bullet's picture.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// The impact effect: an inactive child shown when the flight ends.
    engine::Ref<engine::GameObject> m_effect;
    int m_damage = 0;
    float m_speed = 0.0f;
    /// Flying.
    bool m_active = false;

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Arms the bullet: faces `direction` and starts flying at `speed` units a second.
    void Init(int damage, engine::Vector2 direction, float speed);
    /// Ends the flight (once) and removes the bullet after its impact.
    void EndFlight();

private:
    engine::Routine IImpact();
    engine::Routine ILifetime();
};

}  // namespace game
