#pragma once

#include <optional>
#include <string>

#include "engine/anim/BoneRef.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/bosses/BossGunner.h"
#include "game/bosses/ObjectBossChallenge.h"

namespace engine {
class Collider2D;
class Collision2D;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

/// The challenge copy of the fifth boss, the two-gun boss, reduced to one fixed cycle: a
/// horizontal sweep of both guns from just in front of it to the wall ahead (20 units on without
/// one) at 10 units a second, a stun, and a leap onto the player (it rises, hangs over the player
/// with the warning marker on the floor below, holds, falls) whose landing sends the shock wave
/// out to both sides; then the sweep again. No phases, gauge, rocket rain, minions or ghost.
///
/// Its front is +x and it faces the player by the sign of its x scale, except while stunned; the
/// sweep's direction and targets are fixed when it starts. Its body is a dynamic rigid body with
/// a solid collider that hurts and pushes the player it runs into. It dies from its own hurt step
/// (its template has no health bar). A stop or a revive waits until the boss is not leaping.
class ObjectBossChallenge5 : public BossGunner<ObjectBossChallenge> {
    ENGINE_COMPONENT(ObjectBossChallenge5)

    enum class State { Idle = 0, Stun = 1, Jump = 2, Fire = 3, Dead = 4 };

    static constexpr const char* ANIM_JUMP_1 = ANIM_AT1_JUMP1;
    static constexpr const char* ANIM_JUMP_2 = ANIM_AT1_JUMP2;
    static constexpr const char* ANIM_JUMP_3 = ANIM_AT1_JUMP3;
    static constexpr const char* ANIM_JUMP_4 = ANIM_AT1_JUMP4;
    static constexpr const char* ANIM_JUMP_5 = ANIM_AT1_JUMP5;
    static constexpr const char* ANIM_JUMP_6 = ANIM_AT1_JUMP6;
    static constexpr const char* DAMAGE_SOURCE = "58-object-boss-challenge-5";

    /// The sweep starts this far in front of the boss and runs at this speed (units a second).
    static constexpr float SWEEP_AHEAD = 3.0f;
    static constexpr float SWEEP_SPEED = 10.0f;
    /// The sweep's end when no wall is in front of it, from its start.
    static constexpr float SWEEP_FALLBACK = 20.0f;
    static constexpr float TRAIL_HEARING = 5.0f;
    static constexpr float BULLET_AHEAD = 0.5f;
    /// Longest a stop or a revive waits for the leap's end.
    static constexpr float FREE_LIMIT = 15.0f;

    // Editor fields.
    /// Seconds of the stun (this boss's own; the base's timeStun is not used).
    float m_timeStun = 2.0f;

    State m_state = State::Idle;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    engine::Routine IHurt() override;

    void OnResetSavePoint(std::optional<engine::Vector2> position) override;
    void OnFinish(bool isFinish) override;
    void Init() override;
    void OnAnimStartEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;
    engine::Routine StartBoss() override;

    bool dead() const override { return isDead() || deathRun() || m_state == State::Dead; }

    engine::Routine IFire();
    engine::Routine IStun();
    engine::Routine IJump();
    engine::Routine IShowTrail() override;
    void IHideTrail();
    engine::Routine IWaitFinish(std::function<void()> onComplete);
    void OnFireEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);

protected:
    void OnAnimComplete(engine::TrackEntry& entry) override;
    void OnDeath() override;
    void EnterLeap() override { m_state = State::Jump; }
    /// Down: a stop or a revive that waited for the leap's end comes now.
    void OnTouchDown() override { m_state = State::Idle; }
    const char* damageSource() const override { return DAMAGE_SOURCE; }

private:
    /// Stops the fight and what it showed (sweeps, shock wave, marker, alert).
    void StopEverything();

    engine::CoroutineHandle m_waitFinish;
};

}  // namespace game
