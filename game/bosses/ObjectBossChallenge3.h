#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/bosses/ObjectBoss3.h"
#include "game/bosses/ObjectBossChallenge.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace game {

/// The challenge copy of the third boss: the same memory of the player's grounded positions and
/// the same single-hand strike, reduced to one chain that always ends in a stun: three strikes
/// (2.5 s into "attack_1", "attack_3" and "attack_2"), each raising a hand where the player
/// stood a second before, then the stun. The hands are copies of its hand template, which it
/// drives itself.
class ObjectBossChallenge3 : public ObjectBossChallenge {
    ENGINE_COMPONENT(ObjectBossChallenge3)

    enum class State { Idle = 0, Attack = 1, Stun = 2, Dead = 3 };
    using PlayerPos = ObjectBoss3::PlayerPos;

    static constexpr const char* ANIM_HIT = "hit";
    static constexpr const char* ANIM_ATTACK_1 = "attack_1";
    static constexpr const char* ANIM_ATTACK_2 = "attack_2";
    static constexpr const char* ANIM_ATTACK_3 = "attack_3";
    static constexpr const char* ANIM_HAND_ATTACK = "attack";
    static constexpr const char* ANIM_HAND_CLOSE = "close";
    static constexpr const char* DAMAGE_SOURCE = "58-object-boss-challenge-3";
    static constexpr double START_WAIT = 2.0;
    static constexpr float STRIKE_TIME = ObjectBoss3::STRIKE_TIME;
    static constexpr double HAND_DELAY = ObjectBoss3::HAND_DELAY;

    // Editor fields.
    /// Hit box of the boss, switched off at death.
    engine::Ref<engine::Collider2D> m_collider;
    /// Body object of the boss, hidden at death.
    engine::Ref<engine::GameObject> m_body;
    /// The hand template.
    engine::Ref<engine::GameObject> m_hand;

    State m_state = State::Idle;
    /// The player's grounded positions of the last second, oldest first.
    std::vector<PlayerPos> m_playerPos;
    /// Hands alive.
    std::vector<engine::Ref<engine::GameObject>> m_bullet;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnResetSavePoint(std::optional<engine::Vector2> position) override;
    void OnFinish(bool isFinish) override;
    void Init() override;
    engine::Routine StartBoss() override;

    bool dead() const { return m_state == State::Dead; }

    engine::Routine Attack();
    engine::Routine StartStun();
    engine::Routine EffectAttack();

protected:
    void OnHurtAlive() override;
    void OnAnimComplete(engine::TrackEntry& entry) override;
    void OnDeath() override;

private:
    /// One strike of the chain: `animation`, the strike and its hand 2.5 s in, the rest of it.
    engine::Routine Strike(const char* animation);
};

}  // namespace game
