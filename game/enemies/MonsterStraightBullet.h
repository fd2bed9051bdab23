#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace game {

/// The shared design of the monsters' straight bullets: aimed once, the bullet flies along its
/// own right axis at its speed, hurts the player it enters (with its own name as the damage
/// source) and bursts on "ground", "wall", "object-box" and the player's bullets: impact
/// sound, picture off, the burst shown, collider off, gone 2/3 s later. A bullet that hits
/// nothing ends after LIFETIME seconds. The kinds differ in their hearing distance, in whether
/// the burst hides the skeleton's mesh too, and in what else ends them.
class MonsterStraightBullet : public engine::Behaviour {
public:
    static constexpr float IMPACT_SECONDS = 0.6666667f;
    /// Far longer than any flight across a level.
    static constexpr float LIFETIME = 20.0f;

    /// The bullet's picture, hidden at the burst.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// The burst: an inactive child shown when the flight ends.
    engine::Ref<engine::GameObject> m_effect;
    int m_damage = 0;
    float m_speed = 0.0f;
    /// Flying.
    bool m_active = false;

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    /// `hearing`: how far its shot and burst sounds carry; `hideMesh`: the burst also hides the
    /// skeleton's mesh.
    MonsterStraightBullet(float hearing, bool hideMesh) : m_hearing(hearing), m_hideMesh(hideMesh) {}

    /// Arms the bullet: faces `direction`, flies at `speed` units a second, the shot sounds.
    void Launch(int damage, engine::Vector2 direction, float speed);
    /// Ends the flight: the burst, then the bullet goes.
    void Burst();
    /// Ends a bullet that is still flying after LIFETIME seconds.
    engine::Routine ILifetime();

private:
    float m_hearing;
    bool m_hideMesh;
};

}  // namespace game
