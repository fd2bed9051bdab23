#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Rigidbody2D;
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

namespace game {

/// The small path flyer: not a damageable monster. It flies its path back and forth, hurts the
/// player who touches it, and dies to one touch of an object tagged "weapon": knocked away from
/// the weapon, it falls, and on reaching the ground plays "dead" and explodes.
class ObjectMonsterFly1 final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectMonsterFly1)

    static constexpr const char* ANIM_DEAD = "dead";
    static constexpr float KNOCK_FORCE_X = 1000.0f;
    static constexpr float KNOCK_FORCE_Y = 1500.0f;
    static constexpr float FALL_GRAVITY = 5.0f;
    static constexpr float FALL_MASS = 2.0f;
    static constexpr float BLOOD_SECONDS = 1.0f;

    /// World points of the path flown, first to last.
    std::vector<engine::Vector3> m_path;
    /// Seconds of one pass along the path.
    float m_moveTime = 4.0f;
    /// Health the player loses at a touch (points).
    int m_healthReduce = 20;
    /// The body part hidden at death (its place is where the effects show).
    engine::Ref<engine::GameObject> m_body;
    /// The flyer's skeleton.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// The death explosion's template.
    engine::Ref<engine::GameObject> m_effectDead;
    /// Kinematic while flying, made dynamic at death so that it falls.
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// The blood effect's template, shown at death.
    engine::Ref<engine::GameObject> m_effectBlood;
    bool m_dead = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    bool IsDead() const { return m_dead; }
    const std::vector<engine::Vector3>& GetPath() const { return m_path; }
    void UpdatePath(engine::Vector3 value, int index);

    /// Knocked away: -1 pushes towards smaller x, 1 towards larger x.
    void Dead(int direction);
    void OnDead(engine::TrackEntry& entry);

private:
    void Splash();
    void Land();

    bool m_landed = false;
};

}  // namespace game
