/*
 * Turns a player's stay in a trigger into summon requests to the linked monster. After a timed
 * unlock, the monster's lockSummon keeps repeated stay callbacks from asking again until the
 * monster clears it.
 */
#include "game/enemies/ObjectMonsterMoveFlatSummonRange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/ObjectMonsterMoveFlatSummon.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectMonsterMoveFlatSummonRange::Fields(engine::FieldVisitor& v) { v.Field("m_monster", m_monster); }

// Disabling the range abandons the wait (the engine stops its sequences).
void ObjectMonsterMoveFlatSummonRange::OnEnable() { StartCoroutine(IUnlock()); }

engine::Routine ObjectMonsterMoveFlatSummonRange::IUnlock() {
    co_await engine::WaitSeconds(LOCK_SECONDS);
    m_lock = false;
}

void ObjectMonsterMoveFlatSummonRange::OnTriggerStay2D(engine::Collider2D& other) {
    ObjectMonsterMoveFlatSummon* monster = m_monster.Get();
    if (m_lock || !monster || monster->lockSummon || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    const engine::Transform& t = other.transform();
    const engine::Vector3 p = t.position();
    // Must come before the call, because a refusal clears the lock inside it.
    monster->lockSummon = true;
    // A player at x = 10 gives 8 with x scale 1, and 12 with x scale -1.
    monster->SummonBabyMonster({p.x - BEHIND * t.localScale().x, p.y + ABOVE, p.z});
}

}  // namespace game
