#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/bosses/ObjectBoss.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class Transform;
}  // namespace engine

namespace game {

class ObjectBossSummonMonster;

/// The second main boss: a brawler. It punches forward ("attack_1"), roars ("attack_3") and
/// slams the ground ("attack_2") so that a hand bursts out of the floor under the player, and
/// fires rocket volleys from its two shoulder guns ("attack_4"). Doubled (in its second phase, at
/// or below its angry ratio, or with a full gauge) it punches and slams twice and follows with two
/// volleys. A gauge full at the end of a double punch arms the power combo: the boss cannot be
/// hurt, its slams raise a shock wave of dust along the ground, and the combo ends with a summon
/// of minions, which empties the gauge. It faces the player by the sign of its x scale while idle.
///
/// The chain goes on from the completions of the punch, the slam and the summon; each of these
/// steps is bounded (BoundStep), so a completion that never comes cannot stall the fight.
class ObjectBoss2 : public ObjectBoss {
    ENGINE_COMPONENT(ObjectBoss2)

    enum class State { Idle = 0, Attack = 1, Fire = 2, Stun = 3, Dead = 4 };

    static constexpr const char* ANIM_STUN = "stun";
    static constexpr const char* ANIM_DEAD = "dead";
    static constexpr const char* ANIM_HIT = "hit";
    static constexpr const char* ANIM_ATTACK_1 = "attack_1";
    static constexpr const char* ANIM_ATTACK_2 = "attack_2";
    static constexpr const char* ANIM_ATTACK_3 = "attack_3";
    static constexpr const char* ANIM_ATTACK_ROCKET = "attack_4";
    static constexpr const char* ANIM_HAND_IDLE = "attack_2_idle";
    static constexpr const char* EVENT_ATTACK = "attack";
    static constexpr const char* BONE_ROCKET_LEFT = "bone_fire_attack_4_L";
    static constexpr const char* BONE_ROCKET_RIGHT = "bone_fire_attack_4_R";
    static constexpr const char* DAMAGE_SOURCE = "5-object-boss-2";
    static constexpr double START_WAIT = 2.0;
    static constexpr double HAND_WAIT = 0.8;
    static constexpr float HAND_LINGER = 0.5f;
    static constexpr float COMBO_PUNCH_SPEED = 1.5f;
    static constexpr float DEAD_SHAKE_SHARE = 0.5f;
    /// The rockets aim this far above the player's feet.
    static constexpr float ROCKET_AIM_HEIGHT = 0.5f;

    // Editor fields.
    /// Speed of the rockets, units/s.
    float m_bulletSpeed = 8.0f;
    /// Health fraction at or below which the second phase holds.
    float m_angryHpRatio = 0.0f;
    /// Damage that fills the power gauge; 0 or less means no gauge and no combo.
    float m_powerAngry = 0.0f;
    /// Damage of a shock wave dust cloud to the player it touches, health points.
    int m_trailDamage = 5;
    /// Count of dust clouds of the shock wave, laid 1 unit apart.
    int m_maxQuantityDust = 0;
    /// Hit box of the boss, switched off at death.
    engine::Ref<engine::BoxCollider2D> m_collider;
    /// Ground-hand template, copied under the player at each slam.
    engine::Ref<engine::GameObject> m_hand;
    /// Body object of the boss, hidden at death.
    engine::Ref<engine::GameObject> m_body;
    /// Rocket template, copied at a head gun for each rocket and aimed above the player.
    engine::Ref<engine::GameObject> m_bulletRocket;
    /// Holder of the shock wave's dust clouds (a child of the boss).
    engine::Ref<engine::Transform> m_trail;
    /// Dust cloud template, copied m_maxQuantityDust times under the shock wave's holder.
    engine::Ref<engine::GameObject> m_dust;
    /// Spawner of the monsters the summon attack calls in.
    engine::Ref<ObjectBossSummonMonster> m_summonMonster;
    /// The afterimage shown during attacks (its sprite takes the afterimage colour).
    engine::Ref<engine::GameObject> m_skeletonGhost;
    /// Clip of each dust cloud of the shock wave.
    std::string m_audioExplode = "explode_1";
    /// Afterimage colour (RGBA, 0..1) of a punch while the power combo is not armed.
    engine::Color m_colorAttack{1, 1, 1, 0.4f};
    /// Afterimage colour (RGBA, 0..1) of a punch or slam while the power combo is armed.
    engine::Color m_colorAngry{1, 0.2f, 0.2f, 0.5f};

    State m_state = State::Idle;
    int m_countRocket = 0;
    int m_countRocketAngry = 0;
    int m_countPunchHorizontal = 0;
    int m_countPunchDown = 0;
    /// Floor height under the player, taken when the player first stands on the ground; until
    /// then the boss's own height.
    float m_groundY = 0.0f;
    /// The power combo is armed; hits are ignored.
    bool m_readyPower = false;
    /// Ground hands in play.
    std::vector<engine::Ref<engine::GameObject>> m_bullet;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Dead() override;
    void OnResetSavePoint(std::optional<engine::Vector2> position) override;
    void OnFinish(bool isFinish) override;
    void Init() override;
    engine::Routine StartBoss() override;
    float powerThreshold() const override { return m_powerAngry; }

    bool isStop() const { return isDead() || m_state == State::Dead; }
    /// The second phase.
    bool m_isStateTransition() const { return remainHp() <= m_angryHpRatio; }
    /// The gauge is full.
    bool m_isAngry() const { return powerFull(); }
    /// Punches and slams come in pairs, followed by two volleys.
    bool doubled() const { return m_isStateTransition() || m_isAngry(); }
    engine::Vector2 m_gunLeftHeadRocket() const { return BonePosition(BONE_ROCKET_LEFT); }
    engine::Vector2 m_gunRightHeadRocket() const { return BonePosition(BONE_ROCKET_RIGHT); }

    engine::Routine WaitingPlayerGround();
    engine::Routine WaitingPunchDown();
    engine::Routine EffectPunchDown();
    engine::Routine FireRocket();
    engine::Routine IShowTrail();

    void OnAnimComplete(engine::TrackEntry& entry);
    void OnFireEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    void OnEffectTrail(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    void OnSummonMonster(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    void OnCompleteSummon(engine::TrackEntry& entry);
    /// A dust cloud of the shock wave touched something (sent by its contact relay).
    void OnTrailTriggerEnter(engine::Collider2D* other);

    void CreateDust();
    void PunchHorizontal();
    void PunchDown();
    void Rocket();
    void Summon();
    void HideTrail();
    void HitComplete();
    void ActiveGhost(bool active);
    void UpdateCountPunchHorizontal(int value) { m_countPunchHorizontal += value; }
    void UpdateCountPunchDown(int value) { m_countPunchDown += value; }
    void UpdateColorGhost(engine::Color color);
    int getDamage() const { return bossDamage; }

protected:
    bool CanBeHurt() const override { return !m_readyPower; }
    void OnHurtAlive() override;

private:
    /// What follows the end of a punch, of a slam and of the summon.
    void PunchHorizontalEnded();
    void PunchDownEnded();
    void SummonEnded();
    /// The combo's look and pace: the gauge is full and the combo armed.
    bool comboArmed() const { return m_isAngry() && m_readyPower; }
    void DestroyHands();

    bool m_subscribed = false;
};

}  // namespace game
