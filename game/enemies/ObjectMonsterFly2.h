#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "game/enemies/MonsterFlyer.h"

namespace engine {
class CircleCollider2D;
}

namespace game {

/// The chasing flyer: flies its path until the player enters its range, then chases the player
/// through the air, aiming 1 unit to its own side of the player and 2 above; it bites whenever
/// the player is inside its attack trigger (the bite hurts at the "attack" event). Back on its
/// path when the player dies, with the range re-armed. Its death ends the chase and the bites.
class ObjectMonsterFly2 final : public MonsterFlyer {
    ENGINE_COMPONENT(ObjectMonsterFly2)

    static constexpr const char* DAMAGE_SOURCE = "23-object-monster";
    /// A bite starts this long after the player enters, and again after the last one ended.
    static constexpr float BITE_DELAY = 0.05f;

    /// The circle that finds the player; its radius is set to the range.
    engine::Ref<engine::CircleCollider2D> m_colliderRange;
    /// Seconds of one pass along the path.
    float m_moveTime = 4.0f;
    /// The flyer's body, stopped at death.
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// Flies at the player while it is in range (false: keeps to the path).
    bool m_isFollowPlayer = false;
    /// Radius AdjustRange gives the range circle.
    float m_range = 0.0f;
    /// Speed of the flight at the player (units/s; halved while hurt).
    float m_speedFollowPlayer = 2.5f;
    /// Drops the flyer's coins at death.
    engine::Ref<DropCoinMonster> m_dropCoinMonster;
    /// The detection range's object.
    engine::Ref<engine::GameObject> m_rangeFollow;

    /// The player is inside the attack trigger.
    bool m_attack = false;
    /// The chase is held while a bite plays.
    bool m_stopMove = false;
    float m_baseSpeed = 0.0f;
    engine::CoroutineHandle m_coroutineAttack;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void Dead() override;
    void DOSlowSpeed() override;
    void DoResumeSpeed() override;

    int healthReduce() const { return m_healthReduce; }
    /// Starts the chase of `player`; onRestart runs when the chase gives up (the player died).
    void Follow(Player& player, std::function<void()> onRestart);
    void OnAttackTriggerEnter(engine::Collider2D* other);
    void OnAttackTriggerExit(engine::Collider2D* other);
    /// Editing aid: gives the range circle the radius m_range.
    void AdjustRange();

protected:
    void OnAnimEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;
    void OnAnimComplete(engine::TrackEntry&) override {}

private:
    engine::Routine IFollow(engine::Ref<Player> player, std::function<void()> onRestart);
    engine::Routine IAttack(float delay);
    void Bite(float delay);
};

}  // namespace game
