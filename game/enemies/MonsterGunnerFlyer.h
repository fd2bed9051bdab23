#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "game/enemies/MonsterFlyer.h"

namespace engine {
class CircleCollider2D;
}

namespace game {

/// The shared body of the gunner flyers: they fly their path loop and fire the flying bullet on
/// the timed cycle; once the player has come into their range they leave the path and hover
/// 1 unit above the player for the rest of the player's life (m_speedFly while the player is in
/// the range, m_speedFollowPlayer outside it). The vehicle hubs kill them (silently, with no
/// drops) or stop them (no firing, turning or following). They drop nothing themselves: the item
/// dropper on their object does when it is destroyed. The kinds differ in how a pass is timed.
class MonsterGunnerFlyer : public MonsterFlyer {
public:
    /// Hearing distance of the death sounds.
    static constexpr float MAX_VOLUME = 100.0f;

    engine::Ref<engine::CircleCollider2D> m_colliderRange;
    float m_bulletSpeed = 5.0f;
    int m_bulletDamage = 5;
    /// Direction code handed to each bullet.
    int m_direction = 0;
    engine::Ref<engine::GameObject> m_bullet;
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    bool m_isFollowPlayer = false;
    float m_range = 0.0f;
    float m_speedFollowPlayer = 7.0f;
    float m_speedFly = 6.0f;
    /// Set by the vehicle hubs' kill and stop events.
    bool m_stop = false;
    /// The current follow speed.
    float m_baseSpeed = 0.0f;

    MonsterGunnerFlyer();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void Dead() override;

    /// Starts hovering after the player (once the range asks); onRestart runs when it gives up.
    void Follow(Player& player, std::function<void()> onRestart);
    /// Template hook: m_speedFollowPlayer when active, else m_speedFly.
    void UpdateSpeed(bool active);
    void AdjustRange();
    void OnKillMonster();
    void OnStopMonster();

protected:
    bool FireGoesOn() const override { return !IsDead() && !m_stop; }
    void Shoot() override;
    /// Seconds of one pass of the path loop.
    virtual float PassSeconds() const = 0;
    /// m_body hides at death.
    virtual bool HidesBodyAtDeath() const { return false; }

private:
    engine::Routine IDelayStart();
    engine::Routine IFollow(engine::Ref<Player> player, std::function<void()> onRestart);
    void StopDrops();

    bool m_hubSubscribed = false;
    bool m_loopsStarted = false;
};

}  // namespace game
