#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/enemies/ObjectMonsterMoveFlat.h"

namespace game {

/// The summoning slime: a ground walker that, while the player stays in its summon range
/// (m_range, with ObjectMonsterMoveFlatSummonRange), stops, swells and shrinks and calls baby
/// slimes down next to the player from the pools of the level (ObjectMonsterSummon). Each summon
/// leaves it m_percentReduceSizeSummon percent smaller; it summons at most m_maximumSummon
/// times, m_timeNextSummon seconds apart.
///
/// A summon asked for too early is refused without locking the slime: the range asks again
/// and the slime summons at its next time.
class ObjectMonsterMoveFlatSummon final : public ObjectMonsterMoveFlat {
    ENGINE_COMPONENT(ObjectMonsterMoveFlatSummon)

    static constexpr const char* DAMAGE_SOURCE = "23-object-monster-slime-summon-green";
    static constexpr const char* ANIM_IDLE = "idle";
    static constexpr const char* ANIM_RUN = "run";
    /// Seconds the slime stands before the release, and again after it.
    static constexpr float SUMMON_HALF_SECONDS = 1.0f;

    /// How much smaller the summoner gets at each summon (percent of its size).
    float m_percentReduceSizeSummon = 10.0f;
    /// Summons at most (0: none).
    int m_maximumSummon = 0;
    /// Seconds between two summons.
    float m_timeNextSummon = 0.0f;
    /// The ghost trail, shown while the slime summons.
    engine::Ref<engine::GameObject> m_ghost;
    /// The summon range object.
    engine::Ref<engine::GameObject> m_range;

    /// A summon is asked for and its cooldown lock not yet released.
    bool lockSummon = false;
    bool m_isSummon = false;
    float m_timeSummon = 0.0f;
    int m_countSummon = 0;
    bool m_stopSummon = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    /// Starts a summon at `position` when allowed; false (and the lock released) when refused.
    bool SummonBabyMonster(engine::Vector3 position);
    /// Babies get false: no range, no trail.
    void InitRange(bool active);
    /// Offspring of a rebirth: no summoning, no pool.
    void InitSummon();

private:
    engine::Routine ISummon(engine::Vector3 position);
    engine::Routine IReleaseLock();
    void Squash();
    void PlayLoop(const char* animation);
};

}  // namespace game
