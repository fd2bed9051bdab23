#pragma once

#include "engine/core/Ref.h"
#include "game/core/Bullet.h"
#include "game/frame/WeaponInfo.h"

namespace engine {
class Collider2D;
}

namespace game {

class ChainShootTarget;
class ObjectBase;

/// A bullet of the auto-fire mode. It takes its damage, hit chances, chain hops, wall bounces
/// and homing from the run's boosters when it is set up, flies along its own right axis, passes
/// through up to five living monsters, may hop on to a further one, and ends in its weapon's
/// impact effect with area damage, at the latest five seconds after it appeared.
class PlayerBulletAutoFire final : public Bullet {
    ENGINE_COMPONENT(PlayerBulletAutoFire)

    /// Living monsters a bullet passes through before it ends on the next.
    static constexpr int MAX_THROUGH = 5;
    static constexpr int HEADSHOT_DAMAGE = 999999;
    static constexpr float LIFE_SECONDS = 5.0f;

    /// The chain shot that turns the bullet from a target hit to the nearest next one.
    engine::Ref<ChainShootTarget> m_chainShootTarget;
    WeaponInfo m_weaponInfo;
    int m_throughCounter = 0;
    int m_chainShotTimes = 0;
    /// The damage of the contact being handled.
    int m_calculateDamage = 0;
    int m_headShotChance = 0;
    int m_criticalChance = 0;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Collide() override;

    /// Sets up a bullet the player has placed and turned: percentDamage of the boosted weapon
    /// damage, the weapon's look and size, the boosters, and the target to home on.
    void Init(const WeaponInfo& info, int percentDamage, ObjectBase* target);
    /// Hops to the next living monster not hit yet, at half the damage; false without one.
    bool CheckChainShot(engine::Collider2D& hit);
    bool IsCritical() const;
    bool IsHeadShot() const;
    /// The damage a set-up gives: percentDamage of the weapon damage raised by the
    /// damage-up booster total, each step truncated.
    static int DamageOf(int weaponDamage, float damageUp, int percentDamage);
    /// The bullet has ended.
    bool exploded() const { return m_exploded; }

private:
    void AttachLook();
    void Impact();
    engine::Routine DelayDestroyBulletSelf();
    engine::CoroutineHandle m_destroyCoroutine;
    bool m_exploded = false;
};

}  // namespace game
