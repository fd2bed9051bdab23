#pragma once

#include <string>

#include "engine/anim/BoneRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/bosses/BossBody.h"
#include "game/bosses/ObjectBoss.h"
#include "game/bosses/ObjectBossChallenge.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace game {

/// What the two-gun boss 5 is, main or challenge copy (`Base` is the boss base it stands on): its
/// body, its facing and ground probe, its two guns and their volley, and its leap onto the player
/// (it rises, hangs over the player with the warning marker on the floor below, holds, falls, and
/// its landing sends the shock wave out to both sides), whose pieces hurt the player they touch.
/// The boss itself says what its phases are (EnterLeap, OnTakeOff, OnTouchDown), how its shock
/// wave sounds (IShowTrail) and how far its leap is heard.
///
/// Its front is +x: it faces the player by the sign of its x scale (negative toward a player on
/// its left), see Steer.
template <class Base>
class BossGunner : public BossBody<Base> {
public:
    using BossBody<Base>::m_collider;
    using BossBody<Base>::m_groundLayer;
    using BossBody<Base>::m_grounded;

    static constexpr const char* ANIM_READY_ATTACK = "ready_attack";
    static constexpr const char* ANIM_AIM_SHOT_LOOP = "aim_shot_loop";
    static constexpr const char* ANIM_AIM_SHOT_END = "aim_shot_end";
    static constexpr const char* ANIM_AT1_JUMP1 = "at1_jump1";
    static constexpr const char* ANIM_AT1_JUMP2 = "at1_jump2";
    static constexpr const char* ANIM_AT1_JUMP3 = "at1_jump3";
    static constexpr const char* ANIM_AT1_JUMP4 = "at1_jump4";
    static constexpr const char* ANIM_AT1_JUMP5 = "at1_jump5";
    static constexpr const char* ANIM_AT1_JUMP6 = "at1_jump6";
    static constexpr const char* EVENT_BEGIN = "begin";
    static constexpr const char* EVENT_ATTACK = "attack";
    static constexpr const char* BONE_AIM_LEFT = "aim_1";
    static constexpr const char* BONE_AIM_RIGHT = "aim_2";
    static constexpr const char* BONE_MUZZLE_LEFT = "672";
    static constexpr const char* BONE_MUZZLE_RIGHT = "666";

    static constexpr double START_WAIT = 2.0;
    static constexpr double LEAP_WAIT = 1.0;
    static constexpr double HANG_FOLLOW = 1.5;
    static constexpr double HANG_HOLD = 1.0;
    static constexpr float WARNING_HEIGHT = 4.0f;
    static constexpr int TRAIL_PIECES = 5;
    static constexpr float FACING_MARGIN = 1.0f;
    static constexpr float PUSH_EPSILON = 1e-5f;
    static constexpr float RAY_LIFT = 0.1f;
    static constexpr float BULLET_SPREAD = 0.5f;
    static constexpr float FIRE_HEARING = 50.0f;
    /// Longest a rise may take to top out, and a fall to land.
    static constexpr float RISE_LIMIT = 5.0f;
    static constexpr float FALL_LIMIT = 5.0f;

    // Editor fields (each boss visits them in its own Fields).
    /// Damage of each gun bullet, health points.
    int m_bulletDamage = 1;
    /// Speed of the gun bullets, units/s.
    int m_bulletSpeed = 50;
    /// Upward speed of a leap, units/s.
    float m_forceJump = 50.0f;
    /// Sideways force of the push a player running into the boss takes.
    float m_pushForce = 3000.0f;
    /// Body of the boss: a leap sets its upward speed; off while the boss hangs over the player.
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// Bullet template (an ObjectMonsterBullet) of the guns.
    engine::Ref<engine::GameObject> m_bullet;
    /// Aim target of the left gun, swept along the fire path; its bullets fly toward it.
    engine::Ref<engine::Transform> m_gunLeftTarget;
    /// Aim target of the right gun, swept along the fire path; its bullets fly toward it.
    engine::Ref<engine::Transform> m_gunRightTarget;
    /// The marker shown where the boss (or a rocket) will come down.
    engine::Ref<engine::Transform> m_warning;
    /// The holder of the left landing shock wave's pieces (its first five children).
    engine::Ref<engine::Transform> m_trailLeft;
    /// The holder of the right landing shock wave's pieces (its first five children).
    engine::Ref<engine::Transform> m_trailRight;
    /// Clip name of a gunshot.
    std::string m_audioFire = "object-enemi-shoot";
    /// Clip name of each shock wave piece.
    std::string m_audioExplode = "explode_1";

    /// The looping alert of a hanging leap.
    engine::Ref<engine::GameObject> m_soundWarning;
    engine::BoneRef m_aimBoneLeft;
    engine::BoneRef m_aimBoneRight;
    engine::BoneRef m_rootAimBoneLeft;
    engine::BoneRef m_rootAimBoneRight;

    void Awake() override;

    virtual bool dead() const = 0;
    /// The facing sign: +1 while the x scale is not negative.
    float facing() const;

    engine::Vector2 m_gunLeftHeadPos() const;
    engine::Vector2 m_gunRightHeadPos() const;
    engine::Vector2 m_gunLeftDirection() const;
    engine::Vector2 m_gunRightDirection() const;

    /// The landing's shock wave.
    virtual engine::Routine IShowTrail() = 0;
    /// A shock wave piece was touched (sent by its contact relay).
    void OnTrailTriggerEnter(engine::Collider2D* collider);

protected:
    using Base::AnimationLength;
    using Base::PlayAnimation;
    using Base::PlayerPosition;
    using Base::WaitBounded;
    using BossBody<Base>::Face;
    using BossBody<Base>::GroundTest;

    /// The leap has begun (its idle wait), the boss leaves the floor, and it is down again (the
    /// shock wave goes out next).
    virtual void EnterLeap() = 0;
    virtual void OnTakeOff() {}
    virtual void OnTouchDown() = 0;
    /// The source name of the boss's damage to the player.
    virtual const char* damageSource() const = 0;

    /// The leap onto the player after `wait` seconds of idle, heard `jumpHearing` units away at the
    /// take-off and `landingHearing` at the landing; it ends once the shock wave has run.
    engine::Routine ILeap(double wait, float jumpHearing, float landingHearing);
    /// Faces the player (by FACING_MARGIN) and reads the ground.
    void Steer();
    /// Finds the aim bones and the muzzle bones on the skeleton.
    void FindGunBones(engine::SkeletonAnimation& skeleton);
    /// The gunshot, and a bullet from each gun head toward its target, started `ahead` along it.
    void FireGuns(float ahead);
    void ShowWarning(bool shown);
    void DestroyAlert();
};

extern template class BossGunner<ObjectBoss>;
extern template class BossGunner<ObjectBossChallenge>;

}  // namespace game
