#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "game/enemies/MonsterFlyer.h"

namespace engine {
class CircleCollider2D;
}

namespace game {

class ObjectMonsterFlyBombExplosion;

/// The kamikaze flyer: it hovers where the level put it until a live player comes into its
/// follow range, then chases the player, aiming 1 unit above. When the player touches its body
/// it flinches ("hit") and blows up: the blast hurts the player once and the bomber vanishes
/// half a second later, leaving nothing. Shot down, it dies like the gunner flyers. The vehicle
/// hubs kill or stop it.
class ObjectMonsterFlyBomb final : public MonsterFlyer {
    ENGINE_COMPONENT(ObjectMonsterFlyBomb)

    static constexpr const char* ANIM_HIT = "hit";
    /// Hearing distance of the death sounds.
    static constexpr float MAX_VOLUME = 100.0f;
    /// The bomber is gone this long after its blast.
    static constexpr float VANISH_SECONDS = 0.5f;

    engine::Ref<engine::CircleCollider2D> m_colliderRangeFollow;
    engine::Ref<engine::CircleCollider2D> m_colliderRangeBomb;
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    bool m_isFollowPlayer = false;
    float m_rangeBomb = 0.0f;
    float m_rangeFollow = 0.0f;
    float m_speedFollowPlayer = 2.5f;
    /// The blast part, inactive until the explosion.
    engine::Ref<ObjectMonsterFlyBombExplosion> m_bombExplosion;
    /// Set by the explosion and by the vehicle hubs' events.
    bool m_stop = false;
    float m_baseSpeed = 0.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Dead() override;

    /// Starts the chase of `player`; onRestart runs when the chase gives up.
    void Follow(Player* player, std::function<void()> onRestart);
    /// Template hook: flinches, then blows up (once).
    void ActiveSuicideBombing();
    void AdjustRangeFollow();
    void AdjustRangeBomb();
    void OnKillMonster();
    void OnStopMonster();

private:
    engine::Routine IFollowPlayer(engine::Ref<Player> player, std::function<void()> onRestart);
    engine::Routine ISuicide();
    void StopDrops();

    bool m_suicideStarted = false;
};

}  // namespace game
