#pragma once

#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "game/core/ObjectBase.h"
#include "game/modes/play/MonsterSpineHooks.h"

namespace engine {
class Collider2D;
class GameObject;
struct SkeletonEvent;
class TrackEntry;
}  // namespace engine

namespace game {

class MonsterStatsEvolution;

/// The base of the auto-fire monsters: stats from its MonsterStatsEvolution (when it has one),
/// listed with the auto-fire camera while it is active and alive, a hurt to the player once per
/// touch, and a heal of the player at its death when the run holds the heal-on-kill booster.
///
/// It also runs what the kinds that attack on their skeleton share: two frames after each
/// activation the skeleton's event and completion handlers go on and the kind starts its attack
/// loop and path (OnDelayStart); the handlers come off at deactivation and destruction. A round
/// of the loop waits in a pose, then plays the attack, whose "attack" event fires Shoot and whose
/// end starts the next round. The path's tween runs at half speed while the monster reacts to a
/// hit.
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
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    /// Takes health and touch damage from the stats component, when there is one.
    void InitMonsterStats();
    /// The family's death: the base's, the heal on kill, off the camera's list.
    void Dead() override;
    void DOSlowSpeed() override;
    void DoResumeSpeed() override;
    /// The kind's attack at its attack animation's "attack" event (nothing for this base).
    virtual void Shoot() {}

    /// Clone set-up: health, current hit points and touch damage times `ratio`, truncated.
    void InitPower(float ratio);
    /// Clone set-up: the skeleton's scale while the clone's spawn animation plays.
    void InitSpineScale(engine::Vector3 scale);

    int healthReduce() const { return m_healthReduce; }
    /// The kind's death has run (it stops acting at once, its hit points may still be up).
    bool dead() const { return m_dead; }
    /// The path walked back and forth (none without points or before the delayed start).
    engine::Tween* moveTween() const { return m_moveTween.Get(); }

protected:
    /// Whether the kind attacks on its skeleton and so takes the delayed start at activation.
    virtual bool LoopsAttack() const { return false; }
    /// What the kind starts once its skeleton handlers are on (its attack loop, its path).
    virtual void OnDelayStart() {}
    /// One round of the attack loop (ends at once for this base).
    virtual engine::Routine IScheduleShoot();
    /// The attack has started (after the attack animation was set) / ended (before the next
    /// round): the shooters hold their path and face the player meanwhile.
    virtual void OnAttackStart() {}
    virtual void OnAttackEnd() {}
    /// The skeleton's handlers: an "attack" event of the attack animation fires Shoot, the
    /// attack's end starts the next round; both only while alive.
    virtual void OnAnimEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    virtual void OnAnimComplete(engine::TrackEntry& entry);

    /// Starts a round of the attack loop, ending the round running.
    void StartAttackLoop();
    /// The first half of a round: `pose` loops for `wait` seconds, hurts reacting.
    engine::Routine IWaitInPose(std::string pose, float wait);
    /// The second half: `attack` plays once with hurts locked (so it plays to its end), then
    /// OnAttackStart runs.
    void StartAttack(const std::string& attack);
    /// Loops the monster along `path` and back, one pass in `moveTime` seconds, from its first
    /// point (nothing without points).
    void StartPath(const std::vector<engine::Vector3>& path, float moveTime);
    /// Scales the stats from the world and room, when there is a stats component, and gives it.
    MonsterStatsEvolution* ScaleStats();
    /// Alive and its death not run.
    bool alive() const { return !m_dead && !isDead(); }

    /// Makes the kind answer the clone set-up messages of the summoning and split-on-death
    /// components: InitPower, InitScale, InitSpineScale, InitDirection, InitAnimation.
    template <class Kind>
    void AnswerCloneMessages();
    /// The clone's spawn animation: the skeleton at its stored scale plays `animation` once
    /// (its own name set to it), `speed` held at 0 and hits ignored meanwhile; then, alive,
    /// the animation it had loops again.
    engine::Routine IInitAnimation(std::string animation, float& speed);

    /// The start of a path walker's death: its timed sequences and the tweens on its transform
    /// (the path's) end, and it stops acting.
    void StopActing();
    /// The end of a death: the death effect at the centre, `deadAnimation` once on track 0 and
    /// the explosion a third into it at `at`. Gives the animation's length (0 without one).
    float ShowDeath(const engine::GameObject* effect, float effectScale, const std::string& deadAnimation,
                    engine::Vector3 at);

    /// Hurts the player behind `other` once (alive monsters only).
    void HurtPlayerOnTouch(const engine::Collider2D& other);

    bool m_dead = false;

private:
    engine::Routine IDelayStart();

    engine::Ref<engine::Tween> m_moveTween;
    engine::CoroutineHandle m_attackLoop;
    MonsterSpineHooks m_hooks;
};

template <class Kind>
void ObjectMonsterBase::AnswerCloneMessages() {
    Messages("InitPower", &Kind::InitPower);
    Messages("InitScale", &Kind::InitScale);
    Messages("InitSpineScale", &Kind::InitSpineScale);
    Messages("InitDirection", &Kind::InitDirection);
    Messages("InitAnimation", &Kind::InitAnimation);
}

}  // namespace game
