#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/bosses/ObjectBossChallenge.h"

namespace engine {
class BoxCollider2D;
}  // namespace engine

namespace game {

/// The challenge copy of the first boss, reduced to its jumps: three leaps at the player (at
/// most 5 units each, landing at its starting height), then a stun, and again. No guns,
/// rockets, dust trails or gauge. It faces the player by the sign of its x scale, except while
/// stunned; its death comes from the emptying hit (through its health bar when it has one).
class ObjectBossChallenge1 : public ObjectBossChallenge {
    ENGINE_COMPONENT(ObjectBossChallenge1)

    enum class State { Idle = 0, Jump = 1, Stun = 2, Wait = 3 };

    static constexpr const char* ANIM_JUMP = "attack_3_1";
    static constexpr const char* ANIM_HIT = "hit";
    static constexpr const char* DAMAGE_SOURCE = "58-object-boss-challenge-1";
    static constexpr float FACING_MARGIN = 0.2f;
    static constexpr float MAX_JUMP_X = 5.0f;
    static constexpr float JUMP_POWER = 5.0f;
    static constexpr float JUMP_SECONDS = 1.0f;
    static constexpr int JUMPS_PER_SERIES = 3;
    static constexpr double START_WAIT = 2.0;
    static constexpr double JUMP_WAIT = 0.5;

    // Editor fields.
    /// Hit box of the boss, switched off at death.
    engine::Ref<engine::BoxCollider2D> m_collider;
    /// Body object of the boss, hidden at death.
    engine::Ref<engine::GameObject> m_body;

    int m_countJump = 0;
    State m_state = State::Idle;
    engine::Vector3 m_baseScale{1, 1, 1};
    /// Height as placed; every jump lands there.
    float m_baseY = 0.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnResetSavePoint(std::optional<engine::Vector2> position) override;
    void OnFinish(bool isFinish) override;
    void Init() override;
    engine::Routine StartBoss() override;

    bool isStop() const { return isDead() || m_state == State::Wait; }
    int getDamage() const { return bossDamage; }

    engine::Routine WaitingJump();
    engine::Routine StartStun();
    void OnJumpComplete();

protected:
    void OnHurtAlive() override;
    void OnAnimComplete(engine::TrackEntry& entry) override;
    void OnDeath() override;
};

}  // namespace game
