#pragma once

#include <string>

#include "engine/anim/BoneRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/modes/play/ObjectMonsterBase.h"

namespace engine {
class GameObject;
struct SkeletonEvent;
class TrackEntry;
class Transform;
}  // namespace engine

namespace game {

class DropCoinMonster;
class MonsterLaserControl;

/// The auto-fire laser monster: a stationary gunner that faces the player, bends its skeleton's
/// aim bone toward him and, after an idle pose and an aiming pose, fires one laser beam at each
/// attack event of its attack animation through its MonsterLaserControl. Drawn facing left at a
/// positive x scale.
class ObjectMonsterFireLazerWithAiming final : public ObjectMonsterBase {
    ENGINE_COMPONENT(ObjectMonsterFireLazerWithAiming)

    static constexpr float Y_OFFSET = 0.8f;
    static constexpr const char* AIM_BONE = "aim";
    static constexpr const char* GUN_FRONT_BONE = "bone_fire_L";
    static constexpr const char* DIE_SOUND = "enemy_explode_2";
    static constexpr float DESTROY_AFTER_DEATH = 0.25f;
    /// Share of the way the aim bone moves toward the target each physics step.
    static constexpr float AIM_FOLLOW = 0.3f;

    /// Idle pose before each attack, seconds.
    float m_timeShoot = 2.0f;
    /// Aiming pose before the attack animation, seconds.
    float m_timeAiming = 1.0f;
    /// Damage of each beam, hit points.
    int m_laserDamage = 20;
    /// Size factor of the death effect.
    float m_scaleEffectDead = 1.0f;
    /// Facing: 1 looks left, -1 right.
    int m_direction = -1;
    /// Animation names: standing, attacking, aiming (empty: no aiming pose) and dying.
    std::string m_idleAnim = "idle";
    /// Animation name played once for a shot.
    std::string m_attackAnim = "attack";
    /// Animation name played once while aiming (empty: no aiming pose).
    std::string m_aimingAnim = "aim";
    /// Animation name played once on death.
    std::string m_deadAnim = "dead";
    /// The death effect's template (inactive).
    engine::Ref<engine::GameObject> m_effectDead;
    /// The part shown while alive.
    engine::Ref<engine::GameObject> m_body;
    /// Drops the coins at death.
    engine::Ref<DropCoinMonster> m_dropCoinMonster;
    /// Where the aim rests without a target.
    engine::Ref<engine::Transform> m_aimBaseTransform;
    /// Makes and fires the laser lines.
    engine::Ref<MonsterLaserControl> m_monsterLaserControl;
    /// The unflipped local scale (zero: taken at creation).
    engine::Vector3 m_baseScale{0.0f, 0.0f, 0.0f};
    /// What it aims at (the run's player when not set).
    engine::Ref<engine::GameObject> m_targetObject;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

    void Dead() override;

    /// Moves the aim bone part of the way toward `aimTargetPos`.
    void AimTarget(engine::Vector2 aimTargetPos);
    /// Faces `target`: 1 when the monster is right of it.
    void CheckTargetDirection(const engine::Transform& target);
    /// Fires the next line at once.
    void Shoot() override;

    bool hasGunHead() const;
    engine::Vector3 gunFrontHeadPos() const;
    engine::Vector3 aimBonePos() const;
    /// The gun's angle toward the aim, degrees (moves the aim to its rest without a target).
    float angleLaserGun();

protected:
    bool LoopsAttack() const override { return true; }
    void OnDelayStart() override;
    engine::Routine IScheduleShoot() override;
    void OnAnimEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;
    void OnAnimComplete(engine::TrackEntry& entry) override;

private:
    engine::BoneRef m_boneAimShoot;
    engine::BoneRef m_rootAimBoneFront;
};

}  // namespace game
