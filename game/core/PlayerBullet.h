#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "game/frame/WeaponInfo.h"

namespace game {

/// One bullet of the player's volley (normal, challenge and helicopter modes). It flies in a
/// straight line to the end of its weapon's range, hurts the live damageable objects it meets,
/// passes through as many as the weapon allows, and ends in the weapon's impact effect. A
/// bullet that meets nothing vanishes at the end of its range (or explodes there when its
/// weapon has area damage).
class PlayerBullet final : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerBullet)

    static constexpr float SHAKE_FORCE = 0.5f;
    static constexpr float SHAKE_SECONDS = 0.1f;

    /// Damage of one hit, set at firing from the weapon (and the challenge's damage-up).
    int m_damage = 0;
    /// Targets passed through so far (the weapon's pass-through bounds it).
    int m_throughCounter = 0;
    WeaponInfo m_info;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Called once right after the bullet is placed at the gun head.
    void Init(engine::Vector2 direction, const WeaponInfo& info);
    /// 2 in the helicopter mode, 1.5 in the motorbike mode, 1 otherwise.
    static float GetRatioRange();
    /// Explodes where the bullet is and destroys it.
    void Collide();
    /// The bullet has ended its flight (hit, exploded or vanished).
    bool exploded() const { return m_exploded; }

private:
    void AttachLook();
    void OnFlightComplete();
    bool m_exploded = false;
};

}  // namespace game
