#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Rigidbody2D;
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

namespace game {

/// The shared design of the monsters' time-driven bullets: from its shoot point the bullet slides
/// along x (code 0) or y (code 1), its place recomputed from the elapsed game time each late
/// frame, or it is thrown once as a physics body (code 2). It explodes on its terrain, hurts the
/// player with its own name as the damage source, and ends 2/3 s after exploding. A bullet that
/// hits nothing ends after LIFETIME seconds or once it leaves the level's bounds. The kinds differ in the tags they
/// explode on and in their hearing distance.
class MonsterTimedBullet : public engine::Behaviour {
public:
    static constexpr float EXPLOSION_SECONDS = 0.6666667f;
    /// A bullet that hits nothing ends after this long: far longer than any flight in a level.
    static constexpr float LIFETIME = 20.0f;
    static constexpr const char* ANIM_FX = "fx_enemi";

    /// Where the bullet starts; its scale (and its parent's) turns the flight.
    engine::Ref<engine::Transform> m_shootPoint;
    /// The bullet's picture, hidden when it explodes.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// The explosion shown where the bullet ends.
    engine::Ref<engine::GameObject> m_effectExplosion;
    /// The body thrown by `_force` in a thrown flight (direction 2).
    engine::Ref<engine::Rigidbody2D> _rigidBody;
    /// The force a thrown flight starts with (N; x turned by the shoot point's scale).
    engine::Vector2 _force;
    bool m_dead = false;
    float m_startTime = 0.0f;
    int m_damage = 0;
    float m_bulletSpeed = 0.0f;
    int m_direction = 0;
    engine::Vector3 m_startPos;
    engine::Vector3 m_scale;
    engine::Vector3 m_lastPos;
    engine::Vector3 m_baseScale;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    /// Explodes: sound, picture off, the explosion shown, collider off, gone 2/3 s later.
    void StartDestroy();
    void OnAnimComplete(engine::TrackEntry& entry);

protected:
    /// The shared start of every kind's Init.
    void Launch(int damage, float bulletSpeed, int direction, bool soundDefault);
    virtual float HearingDistance() const { return 10.0f; }
    /// The bullet explodes when it runs into one of these.
    virtual bool IsTerrain(const std::string& tag) const;
    /// Touches the player: explode first, then hurt.
    void HitPlayer();

private:
    engine::Routine ILifetime();
    int m_completeToken = 0;
};

}  // namespace game
