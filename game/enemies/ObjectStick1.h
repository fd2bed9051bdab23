#pragma once

#include "engine/core/CoroutineHandle.h"
#include "game/enemies/StickFighter.h"

namespace engine {
class Collider2D;
struct SkeletonEvent;
class TrackEntry;
}  // namespace engine

namespace game {

/// The staff fighter: patrols, chases the player in its follow box and, while he is in its
/// attack box, swings its staff every m_timeAttack seconds; the staff's hit box is live only
/// from the swing's "attack" event to the swing's end. It hurts on contact too, and gives its
/// coins as a floating text.
///
/// The player leaving the attack box ends only the swing schedule: a hurt reaction running then
/// still ends and restores the fighter's speed.
class ObjectStick1 final : public StickFighter {
    ENGINE_COMPONENT(ObjectStick1)

    static constexpr const char* DAMAGE_SOURCE = "24-stick-monster-1";
    static constexpr const char* ANIM_DEAD = "dead";
    static constexpr const char* ANIM_ATTACK = "attack";
    static constexpr const char* ANIM_WALK = "run";
    static constexpr const char* EVENT_ATTACK = "attack";
    static constexpr float SOUND_DISTANCE = 10.0f;

    /// Seconds between two swings.
    float m_timeAttack = 2.0f;
    /// The staff's hit box, live only during a swing.
    engine::Ref<engine::Collider2D> m_boundingBoxFollower;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    void Dead() override;

    /// Swings toward `direction` unless already swinging.
    void Attack(int direction);
    /// Ends every sequence of the fighter and idles (a template hook).
    void StopAttack();
    /// The player left the attack box: the swings stop.
    void StopSwing();

protected:
    const char* DamageSource() const override { return DAMAGE_SOURCE; }

private:
    void OnComplete(engine::TrackEntry& entry);
    void OnEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e);
    engine::Routine ISwing();
    engine::Routine IFadeOut(float time);
    void SetStaff(bool live);
    engine::CoroutineHandle m_swing;
};

}  // namespace game
