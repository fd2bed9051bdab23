#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "game/enemies/MonsterVehicleFlyer.h"

namespace engine {
class CircleCollider2D;
}

namespace game {

/// The shared body of the gunner flyers: they fly their path loop and fire the flying bullet on
/// the timed cycle; once the player has come into their range they leave the path and hover
/// 1 unit above the player for the rest of the player's life (m_speedFly while the player is in
/// the range, m_speedFollowPlayer outside it). The vehicle hubs kill or stop them. They drop
/// nothing themselves: the item dropper on their object does when it is destroyed. The kinds
/// differ in how a pass is timed.
class MonsterGunnerFlyer : public MonsterVehicleFlyer {
public:
    /// The trigger circle in which the player is seen; its radius is set to m_range.
    engine::Ref<engine::CircleCollider2D> m_colliderRange;
    /// Speed of each bullet, in units per second.
    float m_bulletSpeed = 5.0f;
    /// Health each bullet takes from the player.
    int m_bulletDamage = 5;
    /// Direction code handed to each bullet.
    int m_direction = 0;
    /// The bullet template cloned for each shot.
    engine::Ref<engine::GameObject> m_bullet;
    /// Whether the flyer leaves its path to hover over the player once it has seen him.
    bool m_isFollowPlayer = false;
    /// Radius of the seeing circle, in units.
    float m_range = 0.0f;
    /// Follow speed while the player is outside the range, in units per second.
    float m_speedFollowPlayer = 7.0f;
    /// Follow speed while the player is inside the range, in units per second.
    float m_speedFly = 6.0f;
    /// The current follow speed.
    float m_baseSpeed = 0.0f;

    MonsterGunnerFlyer();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Starts hovering after the player (once the range asks); onRestart runs when it gives up.
    void Follow(Player& player, std::function<void()> onRestart);
    /// Template hook: m_speedFollowPlayer when active, else m_speedFly.
    void UpdateSpeed(bool active);
    void AdjustRange();

protected:
    bool FireGoesOn() const override { return !IsDead() && !m_stop; }
    void Shoot() override;
    /// Seconds of one pass of the path loop.
    virtual float PassSeconds() const = 0;
    void DisableRanges() override;
    /// A gunner keeps its body part at death unless its kind hides it.
    bool HidesBodyAtDeath() const override { return false; }

private:
    engine::Routine IDelayStart();
    engine::Routine IFollow(engine::Ref<Player> player, std::function<void()> onRestart);

    bool m_loopsStarted = false;
};

}  // namespace game
