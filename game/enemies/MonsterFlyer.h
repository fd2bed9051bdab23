#pragma once

#include <string>
#include <vector>

#include "engine/anim/SkeletonEvent.h"
#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/ObjectBase.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class TrackEntry;
}  // namespace engine

namespace game {

class DropCoinMonster;
class Player;
class PlayerCharacter;

/// What the shared parts of the flying monsters have in common: the back-and-forth path loop,
/// the facing that follows the movement, the skeleton's event and completion handlers, the
/// timed fire cycle ("fly" for a while, then "attack" with a shot at its "attack" event) and the
/// flyer death (cry, explosion, "dead", destroyed when it ends). Each kind chooses its values.
class MonsterFlyer : public ObjectBase {
public:
    static constexpr const char* ANIM_FLY = "fly";
    static constexpr const char* ANIM_ATTACK = "attack";
    static constexpr const char* ANIM_DEAD = "dead";
    static constexpr const char* EVENT_ATTACK = "attack";
    /// Resolution of the path loop's straight segments.
    static constexpr int PATH_RESOLUTION = 10;

    // Editor fields shared by the flyers.
    /// World points of the path flown back and forth.
    std::vector<engine::Vector3> m_path;
    /// Damage of one contact.
    int m_healthReduce = 20;
    /// The facing never changes.
    bool m_ignoreFlip = false;
    /// Scale of the death explosion (1: as made).
    float m_scaleEffectDead = 1.0f;
    /// The body part hidden at death.
    engine::Ref<engine::GameObject> m_body;
    /// The death explosion's template (carries an ExplosionEffect).
    engine::Ref<engine::GameObject> m_effectDead;

    /// Local scale at creation; the facing flips its x.
    engine::Vector3 m_baseScale{1.0f, 1.0f, 1.0f};
    float m_lastPosX = 0.0f;
    /// The running path loop (none before it starts or without a path).
    engine::Ref<engine::Tween> m_moveTweener;
    /// Seconds of flying between two attacks of the fire cycle; 0 or less never fires.
    float m_timeShoot = 2.0f;
    /// Set at death.
    bool m_dead = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    bool IsDead() const { return m_dead || isDead(); }
    int HealthReduce() const { return m_healthReduce; }
    const std::vector<engine::Vector3>& GetPath() const { return m_path; }
    /// Editing aid: replaces one path point.
    void UpdatePath(engine::Vector3 value, int index);

    /// The sum of the x-y distances between consecutive points (0 below two points).
    static float PathLength(const std::vector<engine::Vector3>& path);
    /// The player behind a collider tagged "Player", if it is alive; else nullptr.
    static Player* LivePlayer(const engine::Collider2D& other);
    /// The motorbike rider behind a collider tagged "Player" (its body or a wheel), if it is
    /// alive; else nullptr. The rider is known as the saved model's current rider.
    static PlayerCharacter* LiveRider(const engine::Collider2D& other);
    /// A live player or rider is behind the collider.
    static bool TouchesLiveCharacter(const engine::Collider2D& other);

protected:
    /// How a flyer dies: the variation points of the shared death.
    struct DeathValues {
        /// Runs the base death (the challenge mode hears of the kill).
        bool baseDeath = true;
        float dieDistance = 50.0f;
        float explodeDistance = 100.0f;
        DropCoinMonster* coins = nullptr;
        /// Stopped being simulated at death (none: left running).
        engine::Rigidbody2D* stopBody = nullptr;
        bool hideBody = true;
        /// Shakes the camera when the blast sounds.
        bool shakeWithBlast = true;
        /// Shakes the camera at once, right after the explosion is placed.
        bool shakeAtOnce = false;
    };

    /// Places the flyer at the first point and flies the path back and forth forever, one pass
    /// taking `passSeconds`. Nothing without points; a pass of 0 seconds stays at the first point.
    void StartPathLoop(float passSeconds);
    void SetPathTimeScale(float scale);
    void PausePath();
    void PlayPath();
    /// The path loop runs at a time scale of at least 0.01.
    bool PathMoving() const;
    /// Faces the way the flyer moved since the last call: smaller x shows the unflipped side.
    void FaceMovement();
    /// Faces the direction of a chase: towards smaller x shows the unflipped side.
    void FaceDirection(float directionX);

    /// Adds the skeleton's event and completion handlers (once while they are on).
    void SubscribeAnimation();
    void UnsubscribeAnimation();
    virtual void OnAnimEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    virtual void OnAnimComplete(engine::TrackEntry& entry);

    /// Starts the fire cycle, ending one that runs (one cycle at a time); the attack's
    /// completion starts the next one.
    void StartFireCycle();
    /// The fire cycle goes on (alive, by default).
    virtual bool FireGoesOn() const { return !IsDead(); }
    /// Fires one bullet at the "attack" event.
    virtual void Shoot() {}
    /// Clones the bullet template under the flyer's parent, active, keeping its local placement.
    engine::GameObject* CloneBullet(const engine::GameObject* bullet) const;

    /// Plays an animation on track 0 and gives its end time (0 without a skeleton).
    float PlayAnimation(const std::string& name, bool loop);
    /// Moves the transform by direction (normalised) x speed x the frame's duration.
    void MoveTowards(engine::Vector3 direction, float speed);

    /// The flyer's death with its values; runs once. Every sequence of the flyer stops, so no
    /// attack or chase outlives it.
    void FlyerDeath(const DeathValues& values);

private:
    engine::Routine IScheduleShoot();
    engine::Routine IBlastLater(engine::Vector3 at, float delay, float distance, bool shake);

    engine::CoroutineHandle m_fireCycle;
    int m_eventToken = 0;
    int m_completeToken = 0;
    bool m_deathRun = false;
};

}  // namespace game
