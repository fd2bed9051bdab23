/*
 * Adds summoning to a walking ground monster. A request enters through SummonBabyMonster, which
 * either refuses it or starts three things side by side: ISummon times the release of the baby,
 * Squash shrinks the body, and IReleaseLock reopens lockSummon after the cooldown. The caller sets
 * lockSummon before asking, and this class clears it. While m_isSummon is set, the base class's
 * physics step is skipped.
 */
#include "game/enemies/ObjectMonsterMoveFlatSummon.h"

#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/enemies/DropCoinMonster.h"
#include "game/enemies/ObjectMonsterSummon.h"
#include "game/frame/GameConstant.h"

namespace game {

namespace {

// These values time one Squash. The shrink delay and the shrink both run twice, so it lasts 0.4 +
// 0.1 + 2 * (0.2 + 0.2) = 1.3 seconds. ISummon holds the slime for 2 seconds, so the slime has its
// new size before it walks again.
constexpr float SWELL = 1.05f;
constexpr float SWELL_SECONDS = 0.4f;
constexpr float BACK_SECONDS = 0.1f;
constexpr float SHRINK_DELAY = 0.2f;
constexpr float SHRINK_SECONDS = 0.2f;

}  // namespace

void ObjectMonsterMoveFlatSummon::Fields(engine::FieldVisitor& v) {
    ObjectMonsterMoveFlat::Fields(v);
    v.Field("m_percentReduceSizeSummon", m_percentReduceSizeSummon);
    v.Field("m_maximumSummon", m_maximumSummon);
    v.Field("m_timeNextSummon", m_timeNextSummon);
    v.Field("m_ghost", m_ghost);
    v.Field("m_range", m_range);
}

void ObjectMonsterMoveFlatSummon::Awake() {
    ObjectMonsterMoveFlat::Awake();
    m_countSummon = 0;
    m_stopSummon = false;
    lockSummon = false;
    m_isSummon = false;
    // The first summon is not held back by the cooldown.
    m_timeSummon = -m_timeNextSummon;
    Messages("InitRange", &ObjectMonsterMoveFlatSummon::InitRange);
    Messages("InitSummon", &ObjectMonsterMoveFlatSummon::InitSummon);
}

void ObjectMonsterMoveFlatSummon::FixedUpdate() {
    // The base step is left out from acceptance until ISummon clears the flag, so the slime stands
    // still under its idle animation.
    if (m_isSummon) return;
    ObjectMonsterMoveFlat::FixedUpdate();
}

void ObjectMonsterMoveFlatSummon::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::Collider2D* other = collision.collider();
    if (!other || isDead() || !other->gameObject().CompareTag(GameConstant::TAG_PLAYER)) return;
    GameController::UpdateHealth(-m_healthReduce, DAMAGE_SOURCE, name());
}

bool ObjectMonsterMoveFlatSummon::SummonBabyMonster(engine::Vector3 position) {
    // The cooldown counts from the start of the last accepted summon, not from its end: accepted
    // at 12 s with a cooldown of 5 s, the next is refused until 17 s. A maximum of 0 refuses every
    // request.
    const bool refused = engine::Time::time - m_timeSummon < m_timeNextSummon || m_isSummon ||
                         !gameObject().activeInHierarchy() || m_countSummon >= m_maximumSummon || isDead() ||
                         m_stopSummon;
    if (refused) {
        // The range has already set the lock when it calls, so a refusal must clear it or the
        // range would not ask again.
        lockSummon = false;
        return false;
    }
    GameController::InitSummonMonster(m_maximumSummon, &gameObject());
    m_isSummon = true;
    m_timeSummon = engine::Time::time;
    if (engine::GameObject* ghost = m_ghost.Get()) ghost->SetActive(true);
    ++m_countSummon;
    // The wait for the lock runs apart from the summon. With a cooldown under 2 seconds the lock
    // opens while m_isSummon is still set, and the gate above refuses requests until ISummon ends.
    StartCoroutine(ISummon(position));
    Squash();
    StartCoroutine(IReleaseLock());
    return true;
}

void ObjectMonsterMoveFlatSummon::PlayLoop(const char* animation) {
    if (engine::AnimationState* state = spine ? spine->state() : nullptr) state->SetAnimation(0, animation, true);
    // Recorded even when there is no skeleton to play on.
    m_lastAnim = animation;
}

// The position is fixed at acceptance, so the baby is released where it was asked for, even if the
// player has moved on during the first second.
engine::Routine ObjectMonsterMoveFlatSummon::ISummon(engine::Vector3 position) {
    PlayLoop(ANIM_IDLE);
    co_await engine::WaitSeconds(SUMMON_HALF_SECONDS);
    GameController::SummonMonster(position);
    co_await engine::WaitSeconds(SUMMON_HALF_SECONDS);
    PlayLoop(ANIM_RUN);
    m_isSummon = false;
}

// Swell, back, then shrink in two steps to (1 - p/100) of the size; the y scale follows the
// absolute x scale and z becomes 1.
void ObjectMonsterMoveFlatSummon::Squash() {
    engine::Transform& self = transform();
    const engine::Vector3 s = self.localScale();
    const float ax = std::abs(s.x);
    // The sign is kept apart so that shrinking does not turn the slime round. With x = -2 and p =
    // 10, half is 1.9, full is 1.8 and the final scale is (-1.8, 1.8, 1). The next summon starts
    // from there and ends at 1.62.
    const float sign = s.x < 0.0f ? -1.0f : 1.0f;
    const float p = m_percentReduceSizeSummon;
    const float half = ax * (1.0f - p / 200.0f);
    const float full = ax * (1.0f - p / 100.0f);
    const engine::Vector3 r(sign * full, full, 1.0f);
    // The sequence can outlast the slime, so its callback holds a reference it can test instead of
    // a bare pointer.
    engine::Ref<ObjectMonsterMoveFlatSummon> me(this);
    engine::Sequence& squash = engine::Tweens::NewSequence();
    squash.Append(engine::TransformTweens::DOScale(self, s * SWELL, SWELL_SECONDS).SetEase(engine::Ease::Linear))
        .Append(engine::TransformTweens::DOScale(self, s, BACK_SECONDS).SetEase(engine::Ease::Linear))
        .AppendInterval(SHRINK_DELAY)
        .Append(engine::TransformTweens::DOScale(self, {sign * half, half, 1.0f}, SHRINK_SECONDS)
                    .SetEase(engine::Ease::Linear))
        .AppendInterval(SHRINK_DELAY)
        .Append(engine::TransformTweens::DOScale(self, r, SHRINK_SECONDS).SetEase(engine::Ease::Linear))
        .SetEase(engine::Ease::Linear)
        .SetTarget(self)
        .OnComplete([me, r] {
            ObjectMonsterMoveFlatSummon* slime = me.Get();
            if (!slime) return;
            // The stored base scale changes when the shrink has finished, so it agrees with the
            // scale the last tween left.
            slime->m_baseScale = r;
            if (engine::GameObject* ghost = slime->m_ghost.Get()) ghost->SetActive(false);
        });
}

engine::Routine ObjectMonsterMoveFlatSummon::IReleaseLock() {
    co_await engine::WaitSeconds(m_timeNextSummon);
    lockSummon = false;
}

void ObjectMonsterMoveFlatSummon::InitRange(bool active) {
    if (engine::GameObject* range = m_range.Get()) range->SetActive(active);
    if (engine::GameObject* ghost = m_ghost.Get()) ghost->SetActive(active);
}

void ObjectMonsterMoveFlatSummon::InitSummon() {
    m_stopSummon = true;
    if (auto* pool = GetComponent<ObjectMonsterSummon>()) {
        // The stop flag goes up before the removal is requested, so the pool component is already
        // told to stop whenever the removal takes effect.
        pool->stop = true;
        engine::Destroy(pool);
    }
}

}  // namespace game
