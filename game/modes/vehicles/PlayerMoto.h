#pragma once

#include <string>
#include <vector>

#include "engine/anim/BoneRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/core/AnimationHandler.h"
#include "game/frame/WeaponInfo.h"

namespace engine {
class Animator;
class GameObject;
class TrackEntry;
class Transform;
}  // namespace engine

namespace game {

class AutoMoveMoto;
class CharacterMoto2D;

/// The motorbike rider: the character of a motorbike level. It registers itself as the saved
/// model's current rider, fires spread volleys from its gun bone every 0.2 s while fire is held,
/// stomps with its hit-box from a jump until the bike falls (and 0.5 s longer) and while the
/// wheelie is held, and takes hits through the gameplay hub's health rules with half a second of
/// protection after each. At 0 health it fails the ride, wrecks and quits the level 1.5 s later;
/// when the ride is finished it completes the level 1 s later and the next level follows.
class PlayerMoto final : public AnimationHandler {
    ENGINE_COMPONENT(PlayerMoto)

    static constexpr float M_TIME_SHOOT = 0.2f;
    static constexpr const char* ANIM_MOTO_IDLE = "moto_idle";
    static constexpr const char* ANIM_MOTO_GROUNDING = "moto_jump4_tiepdat";
    static constexpr const char* ANIM_MOTO_JUMP_UP = "moto_jump1_up";
    /// The skeleton track whose speed follows the drive speed (the wheels).
    static constexpr int DRIVE_TRACK = 2;
    static constexpr float STOMP_AFTER_FALL = 0.5f;
    static constexpr float DEATH_SECONDS = 1.5f;
    static constexpr float FINISH_SECONDS = 1.0f;
    static constexpr float ENGINE_SOUND_DISTANCE = 5.0f;
    static constexpr float HURT_SOUND_DISTANCE = 5.0f;
    static constexpr float FIRE_SOUND_DISTANCE = 10.0f;
    static constexpr float EXPLOSION_SOUND_DISTANCE = 120.0f;

    // Editor fields.
    /// Seconds of protection after a hit.
    float m_immortalTime = 0.5f;
    /// Damage of the stomp.
    int m_damageJump = 10;
    /// The rider's animator, driven through the rider's bool and trigger setters.
    engine::Ref<engine::Animator> m_animator;
    /// The bike: its drive, jump and ground events drive the rider.
    engine::Ref<CharacterMoto2D> m_characterMoto2D;
    /// The bike's constant-pace drive.
    engine::Ref<AutoMoveMoto> m_autoMove;
    /// The heal effect, replayed on every heal.
    engine::Ref<engine::GameObject> m_effectBuffHp;
    /// The wheel smoke, shown while the bike runs on the ground.
    engine::Ref<engine::GameObject> m_effectSmoke;
    /// Catalog address of the bullet (a PlayerBullet).
    std::string m_bulletSample;
    /// The stomp hit-box (a PlayerAttackJump).
    engine::Ref<engine::GameObject> m_attackJump;
    /// Switched on at the wreck.
    std::vector<engine::Ref<engine::GameObject>> m_explosionDestroy;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    CharacterMoto2D* CharacterMoto() const;
    AutoMoveMoto* AutoMove() const;
    bool isDead() const override { return m_dead; }
    /// True for m_immortalTime seconds of game time after the last hit.
    bool Immortal() const override;
    int DamageJump() const { return m_damageJump; }
    static int CurrentWeapon();
    /// The stomp hit-box is on.
    bool stomping() const;

    // Handlers.
    void OnUpdateHp(float remainHp, bool isPlus);
    void OnFinish();
    void OnFailedMission();
    void OnDrive(float speed);
    void OnJump();
    void OnGround(bool grounded);
    void OnFight(bool active);
    void OnWheelie(bool isWheelie);
    void OnAnimStart(engine::TrackEntry& entry);

    /// The automatic wheelie.
    void Wheelie();
    /// Fires one volley unless a shot's cool-down of `duration` seconds is running.
    void Shoot(float duration);
    void CreateBullet(const WeaponInfo& weapon);
    /// The shot bone's position plus the direction scaled to length 1.
    engine::Vector3 GetGunHead(engine::Vector2 direction) const;
    /// The unit aim of the gun: from just above the hand bone to the shot bone.
    engine::Vector2 AimDirection() const;

private:
    engine::Routine IStartSkeleton();
    engine::Routine IShotCooldown(float duration);
    engine::Routine IAttackJump();
    engine::Routine IDeath();
    engine::Routine IFinish();
    void SetStomp(bool active);
    void SetAnimatorBool(const char* name, bool value);
    bool IsAnimatorBool(const char* name) const;
    void SetAnimatorTrigger(const char* name);
    engine::Vector3 BoneWorld(const engine::BoneRef& bone) const;
    void Subscribe();
    void Unsubscribe();

    engine::Ref<engine::TrackEntry> m_trackDrive;
    engine::CoroutineHandle m_fireTimer;
    engine::CoroutineHandle m_attackJumpTimer;
    engine::Ref<engine::Transform> m_layerEffect;
    engine::Ref<engine::GameObject> m_soundEngineMoto;
    engine::BoneRef m_rootCrossShoot;
    engine::BoneRef m_rootHandShoot;
    std::vector<std::string> m_soundsHurt;
    bool m_activeFight = false;
    bool m_fighting = false;
    bool m_dead = false;
    bool m_activeSmoke = true;
    bool m_skeletonHooked = false;
    float m_startImmortal = 0.0f;
};

}  // namespace game
