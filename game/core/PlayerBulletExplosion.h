#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

struct WeaponInfo;

/// The impact effect of a player bullet: for the short life of the effect, every damageable
/// object entering its circle is hurt once. A radius of 0 shows the effect without area damage.
/// It also holds what both kinds of player bullet (PlayerBullet, PlayerBulletAutoFire) share:
/// the weapon's look put on a bullet, the impact effect made where a bullet ends, and its sound.
class PlayerBulletExplosion final : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerBulletExplosion)

    /// Seconds an impact effect lives.
    static constexpr float EFFECT_SECONDS = 0.4f;
    /// How far the impact sound is heard.
    static constexpr float SOUND_DISTANCE = 10.0f;

    /// Damage dealt to each target in the blast.
    int m_damage = 0;
    /// Radius of the blast in units (0: the blast hurts nothing).
    float m_aoe = 0.0f;

    void Fields(engine::FieldVisitor& v) override;
    /// Stores the damage and radius; the circle trigger takes the radius.
    void Init(float aoe, int damage);
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Puts the look (catalog address) under the bullet at its origin; the look's circle, when
    /// it has one, sizes the bullet's own trigger. The look, or nullptr (logged) without one.
    static engine::GameObject* AttachLook(engine::Component& bullet, const std::string& address);
    /// Makes the weapon's impact effect under `parent` at `position`, sized by the weapon, with
    /// `damage` over its area; it goes after EFFECT_SECONDS. Nothing without a configuration.
    static void Spawn(const WeaponInfo& weapon, int damage, engine::Transform* parent, engine::Vector3 position);
    /// Plays the weapon's explosion clip at the point, when it has one.
    static void PlayImpactSound(int weapon, engine::Vector3 position);
};

}  // namespace game
