#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/bosses/ObjectBossChallenge.h"

namespace engine {
class BoxCollider2D;
}  // namespace engine

namespace game {

/// The challenge copy of the second boss, reduced to one chain: a horizontal spike attack, a
/// roar, a slam that raises a ground hand under the player, then a stun, and again. It turns
/// toward the player only while idle (the 2 s before its first attack). The hands are copies of
/// its hand template, marked with ObjectBossChallenge2Child.
class ObjectBossChallenge2 : public ObjectBossChallenge {
    ENGINE_COMPONENT(ObjectBossChallenge2)

    /// Dead also serves as the stopped state.
    enum class State { Idle = 0, Attack = 1, Stun = 2, Dead = 3 };

    static constexpr const char* ANIM_HIT = "hit";
    static constexpr const char* ANIM_ATTACK_1 = "attack_1";
    static constexpr const char* ANIM_ATTACK_2 = "attack_2";
    static constexpr const char* ANIM_ATTACK_3 = "attack_3";
    static constexpr const char* ANIM_HAND_IDLE = "attack_2_idle";
    static constexpr const char* DAMAGE_SOURCE = "58-object-boss-challenge-2";
    static constexpr double START_WAIT = 2.0;
    static constexpr double HAND_WAIT = 0.8;
    static constexpr float HAND_LINGER = 0.5f;
    /// The hand rises this far above the grounded player's origin.
    static constexpr float GROUND_OFFSET = 0.25f;

    // Editor fields.
    /// Hit box of the boss, switched off at death.
    engine::Ref<engine::BoxCollider2D> m_collider;
    /// The ground-hand template.
    engine::Ref<engine::GameObject> m_hand;
    /// Body object of the boss, hidden at death.
    engine::Ref<engine::GameObject> m_body;

    State m_state = State::Idle;
    /// Floor height under the player, taken when the player stands on the ground.
    float m_groundY = 0.0f;
    /// Ground hands in play.
    std::vector<engine::Ref<engine::GameObject>> m_bullet;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnResetSavePoint(std::optional<engine::Vector2> position) override;
    void OnFinish(bool isFinish) override;
    void Init() override;
    engine::Routine StartBoss() override;

    bool isStop() const { return isDead() || m_state == State::Dead; }
    int getDamage() const { return bossDamage; }

    engine::Routine WaitingPlayerGround();
    engine::Routine Attack1();
    engine::Routine WaitingAttack2();
    engine::Routine Attack2();
    engine::Routine EffectAttack2();
    engine::Routine StartStun();

protected:
    void OnHurtAlive() override;
    void OnAnimComplete(engine::TrackEntry& entry) override;
    void OnDeath() override;
};

}  // namespace game
