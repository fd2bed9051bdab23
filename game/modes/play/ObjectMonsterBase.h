#pragma once

#include "engine/core/Ref.h"
#include "game/core/ObjectBase.h"

namespace engine {
class Collider2D;
}

namespace game {

class MonsterStatsEvolution;

/// The base of the auto-fire monsters: stats from its MonsterStatsEvolution (when it has one),
/// listed with the auto-fire camera while it is active and alive, a hurt to the player once per
/// touch, and a heal of the player at its death when the run holds the heal-on-kill booster.
///
/// A kind that overrides the creation, activation or deactivation step calls this class's step.
class ObjectMonsterBase : public ObjectBase {
    ENGINE_COMPONENT(ObjectMonsterBase)

    static constexpr const char* DAMAGE_SOURCE = "ObjectMonsterBase";
    static constexpr int DEFAULT_HEALTH_REDUCE = 20;

    /// Damage a touch does to the player, hit points.
    int m_healthReduce = DEFAULT_HEALTH_REDUCE;
    /// The scaled stats (none: the template's health and touch damage stay).
    engine::Ref<MonsterStatsEvolution> m_monsterStatsEvolution;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    /// Takes health and touch damage from the stats component, when there is one.
    void InitMonsterStats();
    /// The family's death: the base's, the heal on kill, off the camera's list.
    void Dead() override;

    int healthReduce() const { return m_healthReduce; }

protected:
    /// Hurts the player behind `other` once (alive monsters only).
    void HurtPlayerOnTouch(const engine::Collider2D& other);
};

}  // namespace game
