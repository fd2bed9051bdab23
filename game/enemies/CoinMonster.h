#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Ref.h"

namespace game {

/// A coin thrown by a dead monster: falls and settles on "ground" or "wood", follows the coin
/// magnet that touches it, is collected by the player (or a pet with its magnet on), shows
/// "+amount" and credits the level; uncollected, it ends 5.5 s after it first showed.
class CoinMonster : public engine::Behaviour {
    ENGINE_COMPONENT(CoinMonster)

    static constexpr float LIFETIME = 5.5f;
    /// Seconds after a magnet catch until the coin loses its body.
    static constexpr float MAGNET_BODY_DELAY = 0.25f;
    /// Share of the remaining way the coin flies each frame.
    static constexpr float FLIGHT_PULL = 0.2f;
    /// A coin flying to the player aims this far above its position.
    static constexpr float PLAYER_AIM_HEIGHT = 2.0f;
    static constexpr const char* LAYER_ITEM = "item";

    /// The burst played where the coin is picked up.
    engine::Ref<engine::GameObject> m_effect;
    /// The label that rises with the coin's value.
    engine::Ref<engine::GameObject> m_text;
    /// Coins the pick-up is worth.
    int m_quantity = 1;
    /// Collected: the coin reacts to nothing and its flight ends.
    bool m_stop = false;
    bool m_isMagnet = false;
    engine::Ref<engine::Transform> m_target;
    bool m_isPlayer = false;
    engine::CancellationTokenSource m_asyncCancaller;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    /// Shows or hides the coin (the boss fights hide every coin).
    void OnActive(bool active);
    /// Collects the coin.
    void DoTrigger();
    void UpdateQuantityCoin(int quantity) { m_quantity = quantity; }
    void OnReadyPlay();
    /// Seconds of shown game time the coin has left before it expires.
    float remainingLife() const { return m_lifeLeft; }

protected:
    /// The coin's variant rules: a fountain coin differs from a monster's coin in these.
    virtual bool Expires() const { return true; }
    virtual bool SettlesOn(const std::string& tag) const;
    virtual bool KeepsBodyOnMagnet() const { return false; }
    virtual engine::Routine DelayRemoveRb();
    void EndFlightBody();
    void StartFlight();

private:
    void Contact(engine::GameObject& other, bool solid);
    engine::Routine MoveAsync();
    engine::Vector3 FlightAim() const;
    bool TouchesTarget() const;
    engine::Routine IRemoveRbHaveMagnet();
    engine::Routine IExpire();
    void PlayEffect();
    void ShowLabel();

    bool m_flying = false;
    bool m_settling = false;
    float m_lifeLeft = LIFETIME;
    bool m_expiryArmed = false;
    engine::CoroutineHandle m_expiry;
    engine::CoroutineHandle m_flight;
};

}  // namespace game
