#pragma once

#include <string>

#include "game/enemies/StickFighter.h"

namespace engine {
class TrackEntry;
class Transform;
}  // namespace engine

namespace game {

/// The gunner stick: patrols and chases like the staff fighter, and while the player is in its
/// attack box fires bursts of m_multipleBullet horizontal bullets, one per "fight_1_mix", then
/// pauses m_timeShoot seconds. A burst once begun runs to its end. It hurts on contact too and
/// gives its coins as a floating text.
class ObjectStick2 final : public StickFighter {
    ENGINE_COMPONENT(ObjectStick2)

    static constexpr const char* DAMAGE_SOURCE = "24-object-stick";
    static constexpr const char* ANIM_DEAD = "die";
    static constexpr const char* ANIM_ATTACK = "fight_1_mix";
    static constexpr const char* ANIM_WALK = "walk";
    static constexpr float SOUND_DISTANCE = 10.0f;
    static constexpr float FADE_SECONDS = 0.5f;

    /// Speed of the bullet (units/s).
    float m_bulletSpeed = 5.0f;
    /// Seconds between bursts.
    float m_timeShoot = 2.0f;
    /// Bullets in one burst.
    int m_multipleBullet = 1;
    /// The bullet's kind, handed to the bullet (which keeps its template's look).
    std::string m_bulletName;
    /// Where the shot sound plays.
    engine::Ref<engine::Transform> m_shootPoint;
    /// The bullet template: an inactive child carrying ObjectMonsterFireBullet.
    engine::Ref<engine::Transform> m_bullet;

    int m_bulletCount = 0;
    bool m_canAttack = true;
    /// The player is in the attack box.
    bool m_inRange = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    void Dead() override;

    /// Fires the next bullet toward `direction`; `automatic` is the burst going on by itself.
    void Attack(int direction, bool automatic);
    /// The player left the attack box: no new burst (a running one ends).
    void LeaveRange();
    /// Template hook.
    void StopAttack();

protected:
    const char* PatrolAnimation() const override { return ANIM_WALK; }
    const char* DamageSource() const override { return DAMAGE_SOURCE; }

private:
    void OnComplete(engine::TrackEntry& entry);
    void FireOne();
    engine::Routine IPause();
    engine::Routine IFadeOut();
};

}  // namespace game
