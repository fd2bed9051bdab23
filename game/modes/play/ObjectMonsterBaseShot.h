#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/modes/play/ObjectMonsterBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class PlayerCharacter;

/// An auto-fire monster that fires aimed fans of straight MonsterBullets: the main bullet at the
/// aim, the others spread to either side of it in turn. Its bullet damage comes from its scaled
/// stats when it has a stats component.
class ObjectMonsterBaseShot : public ObjectMonsterBase {
    ENGINE_COMPONENT(ObjectMonsterBaseShot)

    static constexpr const char* MAIN_BULLET = "main";

    ObjectMonsterBaseShot();

    /// Damage of each bullet, hit points.
    int damageBullet = 20;
    /// Speed of each bullet, world units per second.
    float bulletSpeed = 5.0f;
    /// Scale factors of each bullet (x, y).
    engine::Vector2 m_bulletSize{1.0f, 1.0f};
    /// Life of a bullet that hits nothing, seconds.
    float m_autoDestroyTime = 5.0f;
    /// Bullets per volley, the main one included.
    int rays = 1;
    /// Spread of the fan, degrees.
    int totalAngleShoot = 0;
    /// The bullet's picture: an inactive template copied into each bullet.
    engine::Ref<engine::GameObject> m_bullet;
    /// The impact effect's template (inactive).
    engine::Ref<engine::GameObject> m_bulletEffect;
    /// The flying bullet's template (inactive, carries a MonsterBullet).
    engine::Ref<engine::GameObject> m_bulletSampleHandler;
    /// Where bullets start.
    engine::Ref<engine::Transform> m_shootPoint;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    /// Scales the stats and takes the bullet damage from them, when there is a stats component.
    void InitShotStats();
    /// The main bullet at `angle` (degrees), then the rest of the fan.
    void MainRayShoot(float angle);
    /// The fan's other bullets: angle - step, angle + step, angle - 2 step, ...
    void OtherRayShoot(float angle);
    /// One bullet named `bulletName` flying at `angle` degrees; nullptr without a template.
    engine::GameObject* SpawnBullet(float angle, const std::string& bulletName);
    /// Where the bullets live: the monster's parent.
    engine::Transform* GetBulletLayerTransform() const;
    /// Makes the bullets start at `point` instead of the shoot point while the flag is set.
    void SetSpecialShootPoint(bool isSpecialShootPoint, engine::Vector3 point);

    /// It faces the player for the attack under way (the shooters that attack in a loop).
    bool lookAtPlayer() const { return m_isLookAtPlayer; }

protected:
    /// A volley aimed at a point 1 above `target`'s feet, from the shoot point (nothing without a
    /// target).
    void ShootAt(const PlayerCharacter* target);
    /// A shooter holds its path and faces the player from the start of its attack to its end.
    void OnAttackStart() override;
    void OnAttackEnd() override;

    bool m_isLookAtPlayer = false;

private:
    std::pair<bool, engine::Vector3> m_specialShootPoint{false, engine::Vector3{}};
};

}  // namespace game
