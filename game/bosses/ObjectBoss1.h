#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/bosses/ObjectBoss.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
}  // namespace engine

namespace game {

/// The first main boss: a heavy gunner. Above its angry ratio it fires volleys of straight shots
/// from two guns, at or below it pairs of homing-rocket volleys; between volleys it jumps at the
/// player (at most 5 units) and its landing raises two dust trails that hurt. Damage taken fills
/// a power gauge; a full gauge brings the growl: it cannot be hurt while it fires a volley and a
/// pair of ballistic rockets, after which the gauge empties. It faces the player by the sign of
/// its x scale.
class ObjectBoss1 : public ObjectBoss {
    ENGINE_COMPONENT(ObjectBoss1)

    enum class State { Idle = 0, Fire = 1, Jump = 2, Wait = 3 };

    static constexpr const char* ANIM_ATTACK_ROCKET = "attack_1";
    static constexpr const char* ANIM_ATTACK_SHOOT = "attack_2";
    static constexpr const char* ANIM_ATTACK_PARABOL = "attack_2_parapol";
    static constexpr const char* ANIM_JUMP = "attack_3_1";
    static constexpr const char* ANIM_DEAD = "dead";
    static constexpr const char* ANIM_HIT = "hit";
    static constexpr const char* EVENT_ATTACK = "attack";
    static constexpr const char* BONE_SHOOT_LEFT = "bone_fire_attack2_L";
    static constexpr const char* BONE_SHOOT_RIGHT = "bone_fire_attack2_R";
    static constexpr const char* BONE_ROCKET_LEFT = "skill1_bulet";
    static constexpr const char* BONE_ROCKET_RIGHT = "skill1_bulet2";
    static constexpr const char* DAMAGE_SOURCE = "5-object-boss-1";
    static constexpr float FACING_MARGIN = 0.2f;
    static constexpr float MAX_JUMP_X = 5.0f;
    static constexpr float JUMP_POWER = 10.0f;
    static constexpr float JUMP_SECONDS = 1.5f;
    static constexpr double START_WAIT = 2.0;
    static constexpr double JUMP_WAIT = 0.5;
    static constexpr float DEAD_SHAKE_SHARE = 0.9f;

    // Editor fields.
    /// Health fraction at or below which the boss fires rockets instead of shots.
    float m_angryHpRatio = 0.0f;
    /// Speed of the shots and rockets, units/s.
    float m_bulletSpeed = 5.0f;
    /// Damage that fills the power gauge; 0 or less means no gauge and no growl.
    float m_power = 0.0f;
    /// Damage of each parabolic bullet, health points.
    int m_damageBulletParabol = 10;
    /// Play the full death show (effect, shakes, slow motion, sound, animation).
    bool m_showDead = true;
    /// Hit box of the boss, switched off at death.
    engine::Ref<engine::BoxCollider2D> m_collider;
    /// Body object of the boss, hidden at death.
    engine::Ref<engine::GameObject> m_body;
    /// Landing dust trail on the boss's left, shown at each landing.
    engine::Ref<engine::GameObject> m_trailLeft;
    /// Landing dust trail on the boss's right, shown at each landing.
    engine::Ref<engine::GameObject> m_trailRight;
    /// Shot template (an ObjectBoss1BulletShoot), copied at a head gun for each shot.
    engine::Ref<engine::GameObject> m_bulletShoot;
    /// Rocket template (an ObjectBoss1BulletRocket), copied at a head gun for each rocket.
    engine::Ref<engine::GameObject> m_bulletRocket;
    /// Parabolic bullet template (an ObjectBulletParabol), copied at a head gun and lobbed at the player.
    engine::Ref<engine::GameObject> m_bulletParabol;
    /// The afterimage shown during the growl.
    engine::Ref<engine::GameObject> m_skeletonGhost;
    /// Clip name of the growl.
    std::string m_audioGrowl = "boss_growl";
    /// Hearing distance of the jump and landing sounds, units.
    float m_audioRange = 100.0f;

    int m_countShoot = 0;
    int m_countRocket = 0;
    int m_countRocketAngry = 0;
    State m_state = State::Idle;
    engine::Vector3 m_baseScale{1, 1, 1};
    float m_baseY = 0.0f;
    /// The growl runs; hits are ignored.
    bool m_readyPower = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Dead() override;
    void OnResetSavePoint(std::optional<engine::Vector2> position) override;
    void OnFinish(bool isFinish) override;
    void Init() override;
    void OnAnimStartEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;
    engine::Routine StartBoss() override;
    void CreateEffectDead() override;

    bool isStop() const { return isDead() || m_state == State::Wait; }
    bool m_isAngry() const { return remainHp() <= m_angryHpRatio; }
    bool m_isPower() const { return powerFull(); }
    float powerThreshold() const override { return m_power; }
    engine::Vector2 m_gunLeftHeadShoot() const { return BonePosition(BONE_SHOOT_LEFT); }
    engine::Vector2 m_gunRightHeadShoot() const { return BonePosition(BONE_SHOOT_RIGHT); }
    engine::Vector2 m_gunLeftHeadRocket() const { return BonePosition(BONE_ROCKET_LEFT); }
    engine::Vector2 m_gunRightHeadRocket() const { return BonePosition(BONE_ROCKET_RIGHT); }
    int getDamage() const { return bossDamage; }

    void UpdateStateBoss();
    engine::Routine FireShoot();
    engine::Routine FireRocket();
    engine::Routine WaitingJump();
    engine::Routine IGrowl();
    void OnFireEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    void OnEventParabol(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    void OnAnimComplete(engine::TrackEntry& entry);
    void Shoot();
    void Rocket();
    void ShootBulletParabol();
    void OnJumpComplete();
    void ActiveGhost(bool active);
    void HitComplete();

protected:
    bool CanBeHurt() const override { return !m_readyPower; }
    void OnHurtAlive() override;

private:
    /// Idle, the idle loop and the stun effect hidden: the start of most chain steps.
    void ResetState();
    /// A copy of a projectile template under the boss's parent, active.
    engine::GameObject* Launch(engine::GameObject* prefab, engine::Vector2 at) const;

    bool m_subscribed = false;
};

}  // namespace game
