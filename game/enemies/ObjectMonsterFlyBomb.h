#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "game/enemies/MonsterVehicleFlyer.h"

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
class ObjectMonsterFlyBomb final : public MonsterVehicleFlyer {
    ENGINE_COMPONENT(ObjectMonsterFlyBomb)

    static constexpr const char* ANIM_HIT = "hit";
    /// The bomber is gone this long after its blast.
    static constexpr float VANISH_SECONDS = 0.5f;

    engine::Ref<engine::CircleCollider2D> m_colliderRangeFollow;
    engine::Ref<engine::CircleCollider2D> m_colliderRangeBomb;
    bool m_isFollowPlayer = false;
    float m_rangeBomb = 0.0f;
    float m_rangeFollow = 0.0f;
    float m_speedFollowPlayer = 2.5f;
    /// The blast part, inactive until the explosion.
    engine::Ref<ObjectMonsterFlyBombExplosion> m_bombExplosion;
    float m_baseSpeed = 0.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    /// Starts the chase of `player`; onRestart runs when the chase gives up.
    void Follow(Player* player, std::function<void()> onRestart);
    /// Template hook: flinches, then blows up (once).
    void ActiveSuicideBombing();
    void AdjustRangeFollow();
    void AdjustRangeBomb();

protected:
    void DisableRanges() override;

private:
    engine::Routine IFollowPlayer(engine::Ref<Player> player, std::function<void()> onRestart);
    engine::Routine ISuicide();

    bool m_suicideStarted = false;
};

}  // namespace game
