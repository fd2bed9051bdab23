#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/anim/BoneRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/bosses/BossFlyer.h"
#include "game/bosses/ObjectBossChallenge.h"

namespace engine {
class Collider2D;
class Collision2D;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

/// The challenge copy of the sixth boss, the flying machine: it takes off, flies a path between
/// the walls of its arena dropping bombs in bursts, and lands; every landing ends in a stun.
/// While its health is above its angry ratio it lands and is stunned; at or below it (its
/// animations take their "_overheated" variants, overheating once) it flies shorter paths and
/// lands with a stomp that sends fire trails along the ground to both sides and a volley of three
/// laser shots along its facing, then is stunned. A normal flight during which it turns angry
/// stops in front of a wall. No gauge, mega charge or acid minions.
///
/// Its front is +x: it faces by the sign of its x scale (toward its flight while flying, toward
/// the player otherwise); while stunned it neither turns nor reads the ground. It takes damage
/// in every phase, flying included, and dies from its own hurt step (its template has no health
/// bar).
class ObjectBossChallenge6 : public BossFlyer<ObjectBossChallenge> {
    ENGINE_COMPONENT(ObjectBossChallenge6)

    enum class State { Idle = 0, Stun = 1, Fly = 2, Fire = 3, Dead = 4 };

    static constexpr const char* DAMAGE_SOURCE = "58-object-boss-challenge-6";

    /// Hearing distance of a laser shot.
    static constexpr float SOUND_FAR = 50.0f;
    static constexpr float TRAIL_HEARING = 5.0f;
    /// How long the stomp's fire trails hold the landing before the volley goes on.
    static constexpr double TRAIL_SECONDS = 2.0;

    // Editor fields (besides the flying machine's own).
    /// Seconds of the stun (this boss's own; the base's timeStun is not used).
    float m_timeStun = 2.0f;

    State m_state = State::Idle;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    engine::Routine IHurt() override;

    void OnResetSavePoint(std::optional<engine::Vector2> position) override;
    void OnFinish(bool isFinish) override;
    void Init() override;
    void OnAnimStartEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;

    bool dead() const override { return isDead() || deathRun() || m_state == State::Dead; }

    engine::Routine IFire() override;
    engine::Routine IStun();
    engine::Routine IStomp();

protected:
    void OnAnimComplete(engine::TrackEntry& entry) override;
    void OnDeath() override;
    void EnterIdle() override { m_state = State::Idle; }
    void EnterFlight() override { m_state = State::Fly; }
    bool flying() const override { return m_state == State::Fly; }
    void OnFlightEnd(engine::Vector3 leftPoint, engine::Vector3 rightPoint) override;
    /// Once dead it hurts no one: no contact, bomb, trail or ray damage.
    bool harmless() const override { return dead(); }
    void PlayLaserSound() override;
    const char* damageSource() const override { return DAMAGE_SOURCE; }

private:
    /// Stops the fight and leaves the air: body dynamic, collider back, trails hidden.
    void StopEverything();
};

}  // namespace game
