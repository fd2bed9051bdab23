#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "game/frame/WeaponInfo.h"

namespace engine {
class Collider2D;
class Collision2D;
}  // namespace engine

namespace game {

/// A showcase soldier's bullet: it flies and bursts with the look and sounds of its weapon but
/// hurts nothing.
class BulletDummy : public engine::Behaviour {
    ENGINE_COMPONENT(BulletDummy)

public:
    /// Seconds the impact effect stays.
    static constexpr float EFFECT_LIFE = 0.4f;
    static constexpr float HEARING_DISTANCE = 10.0f;

    void Init(engine::Vector2 direction, float range, const WeaponInfo& info);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnDestroy() override;

    bool hasWeapon() const { return m_hasWeapon; }

private:
    void OnHit(engine::Collider2D& other);
    void OnFlightEnd();
    void Burst();

    WeaponInfo m_info;
    bool m_hasWeapon = false;
    bool m_done = false;
};

}  // namespace game
