#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/bosses/ObjectBoss.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
}  // namespace engine

namespace game {

class ObjectBossSummonMonster;

/// The third main boss strikes where the player stood a moment ago. It remembers the player's
/// grounded positions of about the last second and makes hands burst out of the floor there,
/// singly or in rows that run along the floor; in its second phase (at or below its angry ratio)
/// it adds a barrage of rockets dropped on the player's newest position. A full power gauge
/// earns the angry chain after the next stun: afterimage on, minions summoned, a longer row, and
/// no hit counts until the chain ends and empties the gauge. Every chain ends in a stun, during
/// which the boss does not attack.
///
/// A chain strikes 2.5 s into each of its animations and goes on at the animation's end, so its
/// animations are longer than that.
class ObjectBoss3 : public ObjectBoss {
    ENGINE_COMPONENT(ObjectBoss3)

    enum class State { Idle = 0, Attack = 1, Stun = 2, Dead = 3, Angry = 4 };

    /// One remembered grounded position of the player, with the game time it was taken.
    struct PlayerPos {
        engine::Vector2 pos;
        float time = 0.0f;
    };

    static constexpr float M_DISTANCE_RAYCAST = 1000.0f;
    static constexpr const char* ANIM_STUN = "stun";
    static constexpr const char* ANIM_DEAD = "dead";
    static constexpr const char* ANIM_HIT = "hit";
    static constexpr const char* ANIM_ATTACK_1 = "attack_1";
    static constexpr const char* ANIM_ATTACK_2 = "attack_2";
    static constexpr const char* ANIM_ATTACK_3 = "attack_3";
    static constexpr const char* ANIM_ATTACK_4 = "attack_4";
    static constexpr const char* ANIM_ATTACK_5 = "attack_5";
    static constexpr const char* EVENT_ATTACK = "attack";
    static constexpr const char* DAMAGE_SOURCE = "5-object-boss-3";
    static constexpr double START_WAIT = 2.0;
    /// Seconds into a chain animation at which it strikes.
    static constexpr float STRIKE_TIME = 2.5f;
    static constexpr double HAND_DELAY = 0.1;
    /// Remembered positions older than this many seconds are dropped (but never the last one).
    static constexpr float MEMORY_SECONDS = 1.0f;
    static constexpr float ROCKET_HEIGHT = 20.0f;
    static constexpr float STUN_HEARING = 10.0f;
    /// The row's wall test starts this far above the remembered floor point.
    static constexpr float ROW_RAY_LIFT = 0.1f;
    static constexpr float DEAD_SHAKE_SHARE = 0.5f;

    // Editor fields.
    /// Health fraction at or below which the second phase begins.
    float m_angryHpRatio = 0.0f;
    /// Damage that fills the power gauge; 0 or less means no gauge and no angry chain.
    float m_powerAngry = 0.0f;
    /// Count of hands in each row of the flower attacks outside the angry chain.
    int m_maxFlowerBullet = 3;
    /// Count of hands in each row of the angry chain.
    int m_maxFlowerBulletAngry = 5;
    /// Seconds between two hands of a row.
    float m_timeWaitAttackBullet = 0.5f;
    /// Damage of each rocket, health points.
    int m_damageRocket = 5;
    /// Layers that count as floor and wall for the rows' rays.
    int m_groundLayer = 0;
    /// Hit box of the boss, switched off at death.
    engine::Ref<engine::Collider2D> m_collider;
    /// Body object of the boss, hidden at death.
    engine::Ref<engine::GameObject> m_body;
    /// Hand template (an ObjectBoss3Bullet with a skeleton and a box collider).
    engine::Ref<engine::GameObject> m_hand;
    /// Rocket template (an ObjectBossBulletRocket).
    engine::Ref<engine::GameObject> m_rocket;
    /// Spawner of the monsters the summon attack calls in.
    engine::Ref<ObjectBossSummonMonster> m_summonMonster;
    /// The afterimage of the angry chain.
    engine::Ref<engine::GameObject> m_skeletonGhost;

    State m_state = State::Idle;
    /// Size of the hand template's box; its x is the step between the hands of a row.
    engine::Vector2 m_sizeFlower{1, 1};
    /// "attack" events seen in the current rocket animation.
    int m_countRocket = 0;
    /// The player's grounded positions of about the last second, oldest first.
    std::vector<PlayerPos> m_playerPos;
    /// Hands in play: a stop or a revive clears them.
    std::vector<engine::Ref<engine::GameObject>> m_bullet;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Dead() override;
    void OnResetSavePoint(std::optional<engine::Vector2> position) override;
    void OnFinish(bool isFinish) override;
    void Init() override;
    engine::Routine StartBoss() override;
    float powerThreshold() const override { return m_powerAngry; }

    bool dead() const { return m_state == State::Dead; }
    /// The second phase.
    bool m_isStateTransition() const { return remainHp() <= m_angryHpRatio; }

    engine::Routine IAttackFlower();
    engine::Routine IAttackComboFlowerAndRocket();
    engine::Routine IAttackAngry();
    engine::Routine ISummon();
    engine::Routine IAttack();
    engine::Routine StartStun();
    engine::Routine EffectAttack();
    /// A row of `maxFlower` hands from the oldest remembered position, run on the shared
    /// sequence host: it outlives a stop of the fight and ends with the boss.
    static engine::Routine IEffectFlower(engine::Ref<ObjectBoss3> boss, int maxFlower);

    void OnAnimComplete(engine::TrackEntry& entry);
    void OnAttackRocket(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    void OnSummonMonster(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    void CreateBulletRocket();
    /// The per-frame memory of the player's grounded positions: those older than
    /// MEMORY_SECONDS dropped (never the last one), then the player's position added while it
    /// stands on the ground. Shared with the challenge copy of this boss.
    static void RememberPlayer(std::vector<PlayerPos>& memory, const Player* hero);
    void HitComplete();
    void OnDead();
    void ActiveGhost(bool active);

    /// The remembered position of about a second ago, and the newest one (none while empty).
    const PlayerPos* oldestPlayerPos() const { return m_playerPos.empty() ? nullptr : &m_playerPos.front(); }
    const PlayerPos* newestPlayerPos() const { return m_playerPos.empty() ? nullptr : &m_playerPos.back(); }
    /// Where the hands of a row from `start` stand: `count` points a hand's width apart, away
    /// from the player unless a wall on that side is nearer than the row's length, each on the
    /// floor below it (at the start's height where the ray finds none).
    std::vector<engine::Vector2> RowPoints(engine::Vector2 start, float playerX, int count) const;

protected:
    bool CanBeHurt() const override { return m_state != State::Angry; }
    void OnHurtAlive() override;

private:
    /// Plays a chain animation; waits to its strike moment.
    engine::Routine PlayToStrike(const char* animation);
    /// Waits for the rest of a chain animation after its strike.
    engine::Routine RestOf(const char* animation);
    void Strike();
    void StartRow(int maxFlower);
    /// The next chain after a stun or at the start: angry, second phase or first phase.
    void NextChain(bool afterStun);
    /// A copy of the hand template at `at` under the boss's parent, kept in m_bullet.
    void PlaceHand(engine::Vector2 at);
    void DestroyHands();

    bool m_subscribed = false;
};

}  // namespace game
