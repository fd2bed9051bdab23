#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "game/enemies/MonsterVehicleFlyer.h"

namespace engine {
class CircleCollider2D;
}

namespace game {

class ObjectMonsterFlyBombExplosion;
class PlayerCharacter;

/// The kamikaze flyer: it hovers where the level put it until a live player or motorbike rider
/// comes into its follow range, then chases it: the player aiming 1 unit above, the rider 4
/// units ahead of it and 1 above. When the player touches its body
/// it flinches ("hit") and blows up: the blast hurts the player once and the bomber vanishes
/// half a second later, leaving nothing. Shot down, it dies like the gunner flyers. The vehicle
/// hubs kill or stop it.
class ObjectMonsterFlyBomb final : public MonsterVehicleFlyer {
    ENGINE_COMPONENT(ObjectMonsterFlyBomb)

    static constexpr const char* ANIM_HIT = "hit";
    /// The bomber is gone this long after its blast.
    static constexpr float VANISH_SECONDS = 0.5f;

    /// The circle that finds the player to follow; its radius is `m_rangeFollow`.
    engine::Ref<engine::CircleCollider2D> m_colliderRangeFollow;
    /// The circle in which the flyer blows up; its radius is `m_rangeBomb`.
    engine::Ref<engine::CircleCollider2D> m_colliderRangeBomb;
    /// Flies at the player while it is in range (false: keeps to the path).
    bool m_isFollowPlayer = false;
    /// Radius of the blow-up circle (units).
    float m_rangeBomb = 0.0f;
    /// Radius of the circle that finds the player to follow (units).
    float m_rangeFollow = 0.0f;
    /// Speed of the flight at the player (units/s).
    float m_speedFollowPlayer = 2.5f;
    /// The blast part, inactive until the explosion.
    engine::Ref<ObjectMonsterFlyBombExplosion> m_bombExplosion;
    float m_baseSpeed = 0.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    /// Where the rider chase aims, from the rider.
    static constexpr engine::Vector3 RIDER_AIM{4.0f, 1.0f, 0.0f};

    /// Starts the chase of the player (a Player) or of the rider (any other character);
    /// onRestart runs when the chase gives up.
    void Follow(PlayerCharacter* target, std::function<void()> onRestart);
    /// Template hook: flinches, then blows up (once).
    void ActiveSuicideBombing();
    void AdjustRangeFollow();
    void AdjustRangeBomb();

protected:
    void DisableRanges() override;

private:
    engine::Routine IFollowPlayer(engine::Ref<Player> player, std::function<void()> onRestart);
    engine::Routine IFollowRider(engine::Ref<PlayerCharacter> rider, std::function<void()> onRestart);
    engine::Routine ISuicide();

    bool m_suicideStarted = false;
};

}  // namespace game
