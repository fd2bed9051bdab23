#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/BoneRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/core/AnimationHandler.h"
#include "game/core/EDirection.h"
#include "game/frame/GameplayTypes.h"
#include "game/frame/WeaponInfo.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/challenge/ChallengeController.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class Object;
class SkeletonAnimation;
class SkeletonEvent;
class TrackEntry;
}  // namespace engine

namespace game {

class CharacterController2D;
class ObjectBase;

/// The character the user controls on foot, in the normal, challenge, helicopter and auto-fire
/// modes. It moves through its CharacterController2D, picks its pose through the animator's
/// parameters, is drawn by the skeleton of its AnimationHandler base and otherwise reacts: to
/// the input actions, the gameplay, home and mode hubs, its controller and its skeleton.
///
/// Player.cpp holds the set-up, the hub subscriptions and the dressing in skins and weapons;
/// PlayerBody.cpp the reactions to health changes (hurt, the protection windows, death), the
/// revive, the operations level objects call and the controller's jump and landing;
/// PlayerCombat.cpp the aiming (the gun bone follows the target finder's choice), the firing (one
/// volley per "begin" event of the fire animation) and the ammunition; PlayerModes.cpp the
/// boosts, the win walk and the helicopter, teleport, challenge and auto-fire branches.
class Player final : public AnimationHandler {
    ENGINE_COMPONENT(Player)

    static constexpr const char* ANIM_FIGHT = "fight_1_mix";
    static constexpr const char* ANIM_FINISH = "win_chuicong";
    static constexpr const char* ANIM_HIT = "hit";
    static constexpr const char* ANIM_RUN = "run";
    /// Seconds the layer stays hurt-immune after a hit.
    static constexpr float IGNORE_HURT_SECONDS = 1.0f;
    /// A hit whose "hit" animation never completes gives the input back after this long.
    static constexpr float HIT_INPUT_TIMEOUT = 2.0f;
    static constexpr float BLINK_STEP = 0.1f;
    static constexpr float DEATH_DELAY = 1.9f;
    static constexpr float RESTART_DELAY = 0.5f;
    static constexpr float RESUME_DELAY = 0.1f;
    static constexpr float SHIELD_SECONDS = 3.0f;
    static constexpr float OPEN_DOOR_SECONDS = 1.3f;
    static constexpr float CLOUD_SECONDS = 3.0f;
    static constexpr float HURT_SOUND_DISTANCE = 5.0f;
    static constexpr float SOUND_DISTANCE = 10.0f;
    /// Units ahead of the gun the aim rests at without a target.
    static constexpr float DEFAULT_AIM_DISTANCE = 5.0f;
    /// Share of the way the crosshair bone moves toward the aim point each frame.
    static constexpr float AIM_LAG = 0.3f;
    static constexpr float HAS_TARGET_FALSE_DELAY = 1.0f;
    static constexpr float MULTI_SHOT_INTERVAL = 0.08f;
    static constexpr float BOOST_SECONDS = 2.5f;
    static constexpr float WIN_DELAY = 0.5f;
    static constexpr float HELICOPTER_FINISH_SECONDS = 3.0f;
    static constexpr float WALK_SECONDS_PER_UNIT = 0.25f;

    /// Where the level's first exit stands, or none. The exits are level objects, a layer above
    /// the core; that layer sets this hook. Unset, the player keeps the template's facing.
    static inline std::function<std::optional<engine::Vector2>()> firstExitPosition;

    // Editor fields.
    /// The object's parent when it was created; carriers re-parent the player.
    engine::Ref<engine::Transform> parent;
    /// Win animation shown by the keyed exit.
    std::string animWin;
    /// Seconds of hurt protection after a hit, also the blink time.
    float m_immortalTime = 0.5f;
    /// Physics layer used while hurt-immune.
    std::string m_layerIgnoreHurt = "ignore-hurt";
    /// Gravity scale of the body during a parachute start.
    float m_gravityScale = 1.0f;
    /// The character's movement (the object's own when not set).
    engine::Ref<CharacterController2D> m_controller;
    /// The character's animator (the object's own when not set).
    engine::Ref<engine::Animator> m_animator;
    /// Template (catalog address) of the death effect.
    std::string m_effectDead;
    /// Template (catalog address) of the jump dust.
    std::string m_effectJum;
    /// Template (catalog address) of the revival effect.
    std::string m_effectRevival;
    /// Template (catalog address) of the cloud of a parachute start.
    std::string m_effectCloud;
    /// Template (catalog address) of the player's bullet.
    std::string m_bulletSample;
    /// The double-jump effect (loaded, read by nothing yet).
    engine::Ref<engine::GameObject> m_effectDoubleJump;
    /// The magnet effect, shown while the magnet boost (or the helicopter) is on.
    engine::Ref<engine::GameObject> m_magnet;
    /// The reload icon over the character.
    engine::Ref<engine::GameObject> m_reload;
    /// The damage boost's effect, played at the character and then removed.
    engine::Ref<engine::GameObject> m_effectBoostDamage;
    /// The health boost's effect, played at the character and then removed.
    engine::Ref<engine::GameObject> m_effectBoostHealth;
    /// The effect replayed when the character gains health.
    engine::Ref<engine::GameObject> m_effectBuffHp;
    /// The shield shown while the character is protected after a revive.
    engine::Ref<engine::GameObject> m_effectShield;
    /// The challenge damage-up booster's effect.
    engine::Ref<engine::GameObject> m_effectDamageUp;
    /// The challenge heal booster's effect.
    engine::Ref<engine::GameObject> m_effectHeal;
    /// The challenge heal-on-kill booster's effect.
    engine::Ref<engine::GameObject> m_effectHealOnKill;
    /// The crosshair marker.
    engine::Ref<engine::GameObject> m_aimAnim;
    /// The laser sight of the helicopter and auto-fire modes.
    engine::Ref<engine::GameObject> m_lineLaserGun;
    /// Names of the hurt sounds, one picked at random per hit.
    std::vector<std::string> m_soundsHurtMale;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    CharacterController2D* controller() const;
    /// True while the last hit is less than m_immortalTime seconds of game time ago.
    bool Immortal() const override;
    /// The run's health is gone.
    bool isDead() const override;
    bool isGround() const;
    /// The bone "gun" was found, so the target finder may work.
    bool isAnim() const { return static_cast<bool>(m_rootAimBone); }
    /// +1 when facing right (skeleton x scale 0 or more), else -1.
    int Direction() const;
    /// The input stays locked until an animation named "hit" completes (or the time-out).
    bool hitLocked() const { return m_hitLocked; }
    /// The name of the object's own physics layer, read at its first frame.
    const std::string& layerPlayer() const { return m_layerPlayer; }
    /// The in-level effect layer the player's effects and crosshair go under.
    engine::Transform* layerEffect() const { return m_layerEffect.Get(); }
    /// The target finder's current choice, or nullptr.
    ObjectBase* aimTargetObject() const;
    /// Firing is locked during the door-opening pose.
    bool locked() const { return m_lock; }
    /// The walk-in of a keyed exit ends at its door.
    bool openDoorToStop() const { return m_openDoorToStop; }
    /// The character or weapon changed; the next fire event resets the fire time scale.
    bool changedCharacter() const { return isChangeCharacter; }

    void Init();

    // Aiming and firing.
    /// The weapon in hand for the mode and the team swap buttons.
    static int CurrentWeapon();
    /// The "gun" bone's position plus the direction scaled to length 1.
    engine::Vector3 GetGunHead(engine::Vector2 direction) const;
    engine::Vector3 m_aimRootWorldPosition() const;
    engine::Vector3 m_aimWorldPosition() const;
    engine::Vector3 m_centerRootWorldPosition() const;
    engine::Vector3 m_aimDefaultTarget() const;
    /// The target's centre, or five units ahead of the gun.
    engine::Vector3 m_target() const;
    float m_angleLaserGun() const;
    float m_angleLaserGunAutoFire() const;
    bool m_hasRangeAutoFight() const;
    /// The target finder's choice; nullptr clears the target.
    void UpdateTarget(ObjectBase* target);
    /// Moves the crosshair bone a share of the way toward the world point.
    void AimTarget(engine::Vector2 point);
    void CheckAutoFire();
    /// Angles (degrees) of the rays of one volley around the base angle, first to last.
    static std::vector<float> VolleyAngles(float baseAngle, int rays, float spread);
    /// Offsets along the shot's perpendicular of the parallel bullets of one auto-fire shot.
    static std::vector<float> ParallelOffsets(int extra);
    /// Angles of the spread shots of the auto-fire mode, in the order they leave.
    static std::vector<float> SpreadAngles(float baseAngle, int levels);
    void CreateBullet(const WeaponInfo& weapon);
    void CreateAutoFireBullet(const WeaponInfo& weapon);
    /// Bullets made since the level started (for the count shown by tests and the benchmark).
    int bulletsFired() const { return m_bulletsFired; }

    // Operations called by level objects and the vehicle modes.
    void Lock();
    void UnLock();
    void LockMove();
    void Stop() { m_openDoorToStop = true; }
    engine::Collider2D* GetCollider() const;
    float OpenDoor();
    void ResetPlayer();
    void ResetState();
    void Reset();
    void UpdateFace(int faceDirection);
    float DanceWin();
    void ActiveMeshPlayer(bool active);
    void ActiveLineLaserGun(bool active);
    void Hit();

    // Dressing.
    void OnChangeSkin(int oldSkin, int skin);
    void OnChangeSkin();
    void OnChangeWeapon(int oldWeapon, int weapon);
    void OnChangeCharacter(int skin, int weapon);
    void OnSwapCombo(int skin, int weapon);
    void OnChangeWeaponChallenge(int oldWeapon, int weapon);
    void UpdateNewWeapon();
    void OnFaceChange(EDirection direction);

    // Health, death and revive.
    void OnUpdateHp(float remainHp, bool isPlus);
    void OnIgnorePlayer(bool ignoreHurt);
    void OnResetSavePoint(std::optional<engine::Vector2> position);
    void ActiveImmortal();
    void OnAnimComplete(engine::TrackEntry& entry);
    void OnDead();

    // Controller events.
    void OnJump(int jumpCount);
    void OnGround();

    // Hooks of the firing, boost, win-walk and mode-branch part.
    void OnFight(bool active);
    void OnAim(engine::Vector3 target);
    void OnReaload(bool reload);
    void OnAutoFight(bool autoFire);
    void OnReloadIcon(bool shown);
    void OnActiveMagnet();
    void OnUseBoostItem(engine::Object* item);
    void OnBoostItem();
    void OnPlayerWin();
    void OnDoorWin(engine::Vector2 startFinishPoint, engine::Vector2 finishPoint);
    void OnHelicopterWin();
    void OnReloadAmmo();
    void OnUpdateAmmoWeapon(int weapon, int ammo);
    void OnMaskTeleClosed(engine::Vector3 destination);
    void OnMaskTransitionTeleport(engine::Vector3 destination, float duration);
    void OnUseBoosterChallenge(const ChallengeController::BoosterValues& boosters);
    void OnBoostHealOnKill();
    void OnInitHelicopter();
    void OnReadyHelicopter();
    void OnFinishHelicopter();
    void OnUpdateBoosterEffect(const AutoFireController::BoosterValues& boosters);
    void OnAnimEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    void OnAnimStart(engine::TrackEntry& entry);
    void OnFinishHelicopterAction(CompleteAction action);

private:
    // State.
    bool m_boostDamage = false;
    bool m_boostHealth = false;
    engine::Vector3 m_finishPoint;
    /// The object's own physics layer, read at its first frame.
    std::string m_layerPlayer;
    bool m_openDoorToStop = false;
    bool m_ignoreHurt = false;
    /// Game time of the last hit.
    float m_startImmortal = -1000.0f;
    engine::Vector2 m_targetMouse;
    engine::BoneRef m_aimBone;
    engine::BoneRef m_rootAimBone;
    engine::BoneRef m_rootCenterBone;
    engine::Ref<ObjectBase> m_aimTargetObject;
    engine::Ref<engine::Transform> m_layerEffect;
    /// Firing is locked during the door-opening pose.
    bool m_lock = false;
    float m_attackSpeedBonus = 1.0f;
    float m_baseScaleX = 1.0f;
    bool m_activeFight = false;
    bool m_autoFight = false;
    bool m_activeAutoFight = false;
    bool isChangeCharacter = false;
    bool m_isWaitingFire = false;
    /// Game time the fire button was last let go, and the end of the pass that shot the last
    /// volley (minus infinity from a press until that first volley): a pass that begins after
    /// a release shoots nothing.
    float m_fireReleasedAt = 0.0f;
    float m_lastPassEnd = 0.0f;
    bool m_hitLocked = false;
    bool m_skeletonHooked = false;
    int m_bulletsFired = 0;
    bool m_walkStarted = false;
    bool m_winDone = false;
    engine::CoroutineHandle m_hitTimeout;
    engine::CoroutineHandle m_blink;
    engine::CoroutineHandle m_fireTimer;
    engine::CoroutineHandle m_delaySetHasTargetFalseCoroutine;

    // Set-up and dressing (Player.cpp).
    void Subscribe();
    void Unsubscribe();
    void Dress(const std::string& skin, const std::string& weapon);
    void Refill(int weapon);
    void FaceTheExit();
    void StartParachute();
    engine::Routine IDelayEffectCloud();
    void SetMeshVisible(bool visible);
    engine::GameObject* Spawn(const std::string& address, engine::Transform* under, engine::Vector3 position) const;
    void SetAnimatorBool(const char* name, bool value);
    bool IsAnimatorBool(const char* name) const;
    void SetAnimatorTrigger(const char* name);
    engine::Vector2 Position2D() const;
    /// The weapon's record in the game configuration; none without a configuration.
    static std::optional<WeaponInfo> WeaponOf(int weapon);

    // Health, death, revive and the moves of level objects (PlayerBody.cpp).
    void UnlockAfterHit();
    void CreateEffectSmoke(engine::Vector3 position);
    engine::Routine OnImmortal(float duration);
    engine::Routine OnIgnoreHurt();
    engine::Routine IHitTimeout();
    engine::Routine IDead();
    engine::Routine IDelayDead();
    engine::Routine IResume();
    engine::Routine IDelayImmortal();
    engine::Routine IOpenDoor(float duration);

    // Aiming and firing (PlayerCombat.cpp).
    engine::Vector3 BoneWorld(const engine::BoneRef& bone) const;
    engine::Routine IFire(float time);
    /// False (nothing fired) while reloading or with an empty magazine, which it sends to reload.
    bool RoundInMagazine();
    engine::Routine IDelaySetHasTargetFalse();
    engine::Routine IShootWithBooster(WeaponInfo weapon, float angle, int count);
    void MainRayShoot(const WeaponInfo& weapon, float angle);
    void OtherRayShoot(const WeaponInfo& weapon, float angle);
    void InitAutoFireShot(engine::GameObject* bullet, engine::Vector2 direction, const WeaponInfo& weapon, int percent);
    engine::GameObject* MakeBullet(float angle, engine::Vector3 offset, engine::Vector2& direction);
    void PlayFireClip(int weapon);

    // Boosts, the win walk and the mode branches (PlayerModes.cpp).
    engine::Routine IBoostItemDamage();
    engine::Routine IBoostItemHealth();
    engine::Routine IBoostChallenge(int first);
    engine::Routine IShowBoosterEffect(AutoFireController::BoosterValues boosters);
    engine::Routine WaitingFinish(engine::Vector2 startFinishPoint);
    engine::Routine IPlayerWin();
    engine::Routine IWaitingHelicopterFinish(float duration, CompleteAction action);
    void DestroyBoostEffect();
    void DestroyBoostEffectChallenge();
    void WalkDone();
};

}  // namespace game
