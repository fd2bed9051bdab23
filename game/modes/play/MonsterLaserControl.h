#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/modes/play/MonsterLaserLine.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

/// The laser monster's lines: before each attack it reads the times of the attack events from
/// the "attack" animation, makes one sight per event ahead of time (following the gun), and at
/// each attack event fires the next sight as a beam.
class MonsterLaserControl final : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterLaserControl)

    static constexpr const char* ANIM_ATTACK = "attack";

    /// One line of the coming attack: its event's time in the attack animation and its sight
    /// (none before it is made and once it is fired).
    struct LaserLineInfo {
        float totalTimeBeforeAttackEvent = 0.0f;
        engine::Ref<MonsterLaserLine> laserLine;
        LaserLineInfo(float time, MonsterLaserLine* line) : totalTimeBeforeAttackEvent(time), laserLine(line) {}
    };

    /// The name of the attack events that fire a line.
    std::string m_attackEventName = "attack";
    /// The sight's fade-in, seconds.
    float m_laserFadeInTime = 0.0f;
    /// How much earlier than its fade-in a sight appears, seconds.
    float m_laserFadeInOffsetTime = 0.0f;
    /// The monster's skeleton, whose "attack" animation holds the events.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// The line's template (inactive).
    engine::Ref<MonsterLaserLine> m_laserLineLineExample;

    void Fields(engine::FieldVisitor& v) override;

    void InitDamage(int damage) { m_damage = damage; }
    /// Drops the lines of the last attack and lists the coming attack's events.
    void CalculateAttackEventTime();
    /// Schedules one sight per listed event.
    void SequenceLaserLine();
    /// Destroys the sights not fired yet; sights still waiting to be made are not made.
    void ClearLaserLine();
    /// Fires the next sight as a beam (nothing when it is missing).
    void ShootLaser();
    /// Moves every sight not fired yet to the gun.
    void OnUpdateAngleLaserLine(engine::Vector2 gunFrontHeadPos, float angleLaserGun);

    const std::vector<LaserLineInfo>& laserLineInfos() const { return m_laserLineInfos; }
    int shootCount() const { return m_shootCount; }
    int damage() const { return m_damage; }

private:
    engine::Routine DelaySpawnLaserLine(float totalTimeBeforeAttackEvent, int index, int generation);

    std::vector<LaserLineInfo> m_laserLineInfos;
    int m_shootCount = 0;
    int m_damage = 0;
    /// Counts the clears: a sight scheduled before the last clear is not made.
    int m_generation = 0;
};

}  // namespace game
