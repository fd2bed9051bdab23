#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/bosses/BossBrawler.h"
#include "game/bosses/ObjectBossChallenge.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
}  // namespace engine

namespace game {

/// The challenge copy of the fourth boss, the brawler, reduced to one chain: it leaps onto the
/// spot its warning marker showed (the player's x when the leap began), lands with a dust trail
/// to each side, waits a second, runs at the player, stops 2 units short and punches once; every
/// punch, near or far, ends in a stun of timeStun seconds. No angry phase, gauge, dash, minions
/// or bullets. Its front is -x and it faces the player by the sign of its x scale while idle,
/// leaping or stopped. It dies through its health bar's redraw.
///
/// A stop keeps the boss in Wait until the revive; one that comes in the second before a run still
/// lets that run and punch go (the run overwrites the state), but no stun or leap follows them.
///
/// The warning marker stays until the boss takes off (the end of "at2_jump1"), or until the end
/// of the death when it is still there.
class ObjectBossChallenge4 : public BossBrawler<ObjectBossChallenge> {
    ENGINE_COMPONENT(ObjectBossChallenge4)

    enum class State { Idle = 0, Jump = 1, Run = 2, Attack = 3, Stun = 4, Wait = 5 };

    static constexpr const char* ANIM_PUNCH = "at_punch2";
    static constexpr const char* DAMAGE_SOURCE = "58-object-boss-challenge-4";

    static constexpr double START_WAIT = 2.0;
    static constexpr double RUN_WAIT = 1.0;

    // Editor fields.

    State m_state = State::Idle;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnResetSavePoint(std::optional<engine::Vector2> position) override;
    void OnFinish(bool isFinish) override;
    void Init() override;
    engine::Routine StartBoss() override;

    /// Dead, or stopped (Wait, or the stop came during the second before a run, which overwrites
    /// the state: that run and its punch still go, and the boss is stopped after them).
    bool isStop() const { return isDead() || deathRun() || m_state == State::Wait || m_stopped; }

    engine::Routine WaitingJump();
    void Warning();
    engine::Routine RunToPlayer();
    void Punch();
    void PunchComplete();
    engine::Routine StartStun();

protected:
    void OnHurtAlive() override;
    void OnAnimComplete(engine::TrackEntry& entry) override;
    void OnDeath() override;
    void OnDead() override;
    bool stopped() const override { return isStop(); }
    float landingHearing() const override { return SOUND_RANGE; }
    void OnLanded() override { StartFight(ILanded()); }

private:
    engine::Routine ILanded();
    engine::Routine IPunched();
    void DestroyWarning();

    /// The player was stopped and no revive has come since.
    bool m_stopped = false;
};

}  // namespace game
