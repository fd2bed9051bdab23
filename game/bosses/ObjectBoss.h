#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/bosses/BossBoostItem.h"
#include "game/bosses/BossFight.h"
#include "game/core/ObjectBase.h"
#include "game/frame/TimeScaleArbiter.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace game {

class Player;

/// The base of the bosses that close the boss levels of the main map. It joins the boss to the
/// gameplay hub, runs the intro (zoom, warning, intro animation, full boss bar, the boost
/// offers), applies the offers taken, starts the fight when play starts and carries the shared
/// half of the death (boss UI hidden, points cleared, shakes and slow motion, the exit key, the
/// death effect). A concrete boss supplies Init, its fight (StartBoss), its hurt step, its stop
/// and revive reactions and the rest of its death.
///
/// The fight runs as timed sequences started with StartFight; StopFight ends all of them and
/// the tweens of the boss's transform, and every restart of the fight (a second play start, a
/// revive) stops the running fight first, so an attack chain never runs twice.
///
/// Every boss shares the hurt step (Hurt: the damage offer's multiplier, the boss bar, the death
/// from the emptying hit, once, then the power gauge) and the power gauge itself; a boss says
/// when it cannot be hurt (CanBeHurt), what a hit that leaves it alive does (OnHurtAlive) and
/// its gauge's threshold (powerThreshold). A chain step that goes on when an animation completes
/// is bounded with BoundStep, so a completion that never comes cannot stall the fight.
class ObjectBoss : public ObjectBase {
    ENGINE_COMPONENT(ObjectBoss)

    static constexpr float EFFECT_DEAD_HEIGHT = 0.7f;
    static constexpr double SHAKE_GAP_REAL_SECONDS = 2.0;

    ObjectBoss();

    // Editor fields.
    /// Damage of contact and most attacks; divided by a taken health offer's ratio.
    int bossDamage = 50;
    /// Seconds each stun of the boss lasts (its stun effect shown, where it has one).
    float timeStun = 5.0f;
    /// Camera zoom the intro zooms to first (a zoom factor).
    float beginZoom = 0.7f;
    /// Seconds of each intro camera zoom and of the wait that follows it.
    float timeZoom = 1.0f;
    /// Camera zoom the intro returns to when it ends (a zoom factor).
    float baseZoom = 1.0f;
    /// Engine time scale during the death slow motion (a fraction of normal speed).
    float slowMotionRatio = 0.25f;
    /// Real seconds the death slow motion lasts.
    float durationSlowMotion = 3.0f;
    /// The idle animation, looped between attacks and after the intro.
    std::string animIdle = "idle";
    /// The intro animation.
    std::string animWin = "attack_4";
    /// Trigger key raised (on) at death; none when empty.
    std::string keyExecute;
    /// The damage boost offer of the intro; its ratio (times) multiplies every hit the boss takes.
    BossBoostItem itemDamage{BoostOffer::Kind::Damage};
    /// The health boost offer of the intro; its ratio (times) divides the boss's damage.
    BossBoostItem itemHealth{BoostOffer::Kind::Health};
    /// Camera shown from the intro's first zoom until the boss UI appears.
    engine::Ref<engine::GameObject> virtualCamera;
    /// Portrait the boss UI shows when the intro ends.
    engine::Ref<engine::SpriteRenderer> avatar;
    /// Effect shown while the boss is stunned.
    engine::Ref<engine::GameObject> effectStun;
    /// Death effect, moved next to the boss (0.7 units above it) and shown at death.
    engine::Ref<engine::GameObject> effectDead;

    engine::Ref<Player> player;
    /// Multiplier of every hit the boss takes (the damage offer).
    float bootDamageRatio = 1.0f;
    /// True while the death slow motion runs.
    bool slowMotion = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    /// The shared half of the death; runs once.
    void Dead() override;
    /// The shared hurt step: ignored once dead or while CanBeHurt is false; the hit times the
    /// damage offer's multiplier, the boss bar, the death when it empties the health (the fight
    /// stopped first), OnHurtAlive otherwise, then the hit feeds the gauge.
    void Hurt(int damage) override;

    virtual void OnResetSavePoint(std::optional<engine::Vector2> position);
    virtual void OnFinish(bool isFinish);
    /// Play starts: the fight (re)starts when the player is known.
    virtual void OnReadyPlay();
    /// The opening mask has finished: the intro begins.
    virtual void OnReady();
    virtual void Init() {}
    virtual void OnAnimStartEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    virtual engine::Routine StartBoss();
    virtual void CreateEffectDead();
    /// The death slow motion, to be run on the shared sequence host.
    virtual engine::Routine SlowMotion();
    /// The two death shakes, to be run on the shared sequence host.
    virtual engine::Routine IShakeCamera();
    virtual void ExecuteDeath();

    void OnUseBoostItem(engine::Object* item);
    engine::Routine WaitBegin();
    void OnAnimCompleteEvent(engine::TrackEntry& entry);

    /// Length in seconds of an animation of the boss's skeleton (0 when it has none).
    float AnimationLength(const std::string& name) const;
    /// Plays an animation on a track of the boss's skeleton; nullptr without one.
    engine::TrackEntry* PlayAnimation(int track, const std::string& name, bool loop);
    /// True while a fight sequence started with StartFight may still run.
    bool fighting() const { return m_fight.running(); }
    /// The death has begun (it runs once).
    bool deathRun() const { return m_deathRun; }

    // Power gauge: damage taken fills it, a full gauge arms the boss's special attack, which
    // empties it. A threshold of 0 or less is no gauge: it reads 0 and is never full.
    /// Damage taken since the gauge was last emptied.
    float m_hurtDamage = 0.0f;
    /// Damage that fills the gauge.
    virtual float powerThreshold() const { return 0.0f; }
    /// The gauge's fill, 0..1 (0 without a gauge).
    float powerFill() const;
    bool powerFull() const;
    /// Adds to the damage taken and reports the fill to the HUD; without a gauge nothing is
    /// summed or reported (no division by 0).
    void UpdateProcessAngry(int damage);
    /// Empties the gauge (the HUD's power bar reads 0).
    void EmptyPower();

    /// Longest a chain step waits for an animation's completion beyond its length.
    static constexpr float STEP_GRACE_SECONDS = 1.0f;

protected:
    /// Starts a sequence of the fight; StopFight ends it.
    engine::CoroutineHandle StartFight(engine::Routine routine);
    /// Ends every fight sequence and the tweens of the boss's transform.
    void StopFight();
    /// Stops the running fight and starts StartBoss anew.
    void RestartFight();
    /// Marks the death as begun; false when it already has (a death runs once).
    bool BeginDeath();
    /// Whether a hit counts now (a phase in which the boss cannot be hurt says no).
    virtual bool CanBeHurt() const { return true; }
    /// A hit that leaves the boss alive: its hit animation, where its state allows one.
    virtual void OnHurtAlive() {}
    /// Bounds a chain step that goes on when `animation` completes after `seconds`: unless
    /// StepDone comes first, STEP_GRACE_SECONDS later the step logs one line and `onTimeout`
    /// runs in place of the completion. A fight sequence: StopFight ends it.
    void BoundStep(const std::string& animation, float seconds, std::function<void()> onTimeout);
    /// The completion a bounded step waited for came.
    void StepDone() { ++m_step; }
    /// Waits until `done` holds, for at most `seconds` of game time; a wait that runs out logs
    /// one line and goes on as if `done` held. For the waits of a chain on the world (a rise, a
    /// landing) that content or physics could keep from ever ending.
    engine::Routine WaitBounded(std::function<bool()> done, float seconds, std::string what);
    /// Bounds the end of the death, which comes when the death animation completes: unless the
    /// boss is gone first, `seconds` + STEP_GRACE_SECONDS later one line is logged and `onTimeout`
    /// ends the death. Not a fight sequence: it outlives the stop of the fight at the kill.
    void BoundDeath(const std::string& animation, float seconds, std::function<void()> onTimeout);
    /// The end of a death the boss plays out itself: `animation` once, whose completion (or its
    /// bound) runs `onEnd`; a camera shake `shakeShare` of the way into it (not a fight sequence,
    /// so the stop of the fight at the kill leaves it); the level's coins shown again.
    void PlayDeath(const std::string& animation, float shakeShare, std::function<void()> onEnd);
    /// The death animation has ended: the player's coin magnet pulls the coins in and the boss
    /// is gone.
    void EndDeath();
    /// The player's position (the boss's own without a player).
    engine::Vector2 PlayerPosition() const;
    /// The world position of a bone of the boss's skeleton (the boss's own without one).
    engine::Vector2 BonePosition(const char* bone) const;
    /// A camera shake `delay` seconds from now.
    static engine::Routine IDeathShake(float delay);

private:
    /// The slow motion's body: it outlives the boss, so it holds the boss only by a Ref.
    static engine::Routine RunSlowMotion(engine::Ref<ObjectBoss> boss, TimeScaleArbiter::SlowMotionId hold,
                                         double seconds);
    static engine::Routine RunDeathShakes();
    engine::Routine IStepBound(int step, std::string animation, float seconds, std::function<void()> onTimeout);
    engine::Routine IDeathBound(std::string animation, float seconds, std::function<void()> onTimeout);

    BossFight m_fight;
    /// The death's slow motion, ended by its own timer or by the boss's destruction.
    TimeScaleArbiter::SlowMotionId m_slowMotionHold = 0;
    bool m_deathRun = false;
    int m_step = 0;
};

}  // namespace game
