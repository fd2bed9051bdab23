#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/modes/play/ObjectMonsterBaseShot.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class DropCoinMonster;
class PlayerCharacter;

/// The auto-fire ground shooter: walks its path back and forth and, every m_timeShoot seconds,
/// stops to play its attack, facing the player, and fires a fan of bullets at him at the
/// attack's "attack" event. Drawn facing left at a positive x scale.
class ObjectMonsterOnGroundShoot : public ObjectMonsterBaseShot {
    ENGINE_COMPONENT(ObjectMonsterOnGroundShoot)

    static constexpr float DESTROY_AFTER_DEAD_ANIMATION = 0.1f;

    /// Points walked back and forth, world units.
    std::vector<engine::Vector3> m_path;
    /// One pass along the path, seconds.
    float m_moveTime = 4.0f;
    /// Wait between attacks, seconds (0 or less: never attacks).
    float m_timeShoot = 2.0f;
    /// Size factor of the death effect.
    float m_scaleEffectDead = 1.0f;
    /// The death effect's template (inactive).
    engine::Ref<engine::GameObject> m_effectDead;
    /// Drops the coins at death.
    engine::Ref<DropCoinMonster> m_dropCoinMonster;
    /// What it aims at (the run's player when not set).
    engine::Ref<PlayerCharacter> m_targetPlayer;
    /// Animation names: standing, attacking, walking and dying.
    std::string m_idleAnimation = "idle";
    /// Animation name played once for a shot.
    std::string m_attackAnimation = "attack";
    /// Animation name looped while walking the path.
    std::string m_moveAnimation = "walk";
    /// Animation name played once on death.
    std::string m_deadAnimation = "dead";
    /// Facing: 1 looks left, -1 right.
    int m_direction = 1;
    /// The unflipped local scale (zero: taken at creation).
    engine::Vector3 m_baseScale{0.0f, 0.0f, 0.0f};

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Dead() override;

    /// Fires the fan at the player.
    void Shoot() override;
    /// Faces the player during an attack, else the way it walks; true when the facing was set.
    bool CheckTargetDirection();

    const std::vector<engine::Vector3>& GetPath() const { return m_path; }
    void UpdatePath(engine::Vector3 value, int index);

protected:
    bool LoopsAttack() const override { return true; }
    void OnDelayStart() override;
    engine::Routine IScheduleShoot() override;

private:
    float m_lastPosX = 0.0f;
};

}  // namespace game
