/*
 * Times a laser monster's sights to its attack animation. CalculateAttackEventTime lists the
 * matching events, SequenceLaserLine starts one delayed coroutine per entry, and ShootLaser turns
 * the sights into beams in list order. They share the entry list, the shot count and a generation
 * number, so the list must be filled before sights are scheduled, and both before a shot.
 */
#include "game/modes/play/MonsterLaserControl.h"

#include <algorithm>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "game/modes/play/MonsterLaserLine.h"

namespace game {

void MonsterLaserControl::Fields(engine::FieldVisitor& v) {
    v.Field("m_attackEventName", m_attackEventName);
    v.Field("m_laserFadeInTime", m_laserFadeInTime);
    v.Field("m_laserFadeInOffsetTime", m_laserFadeInOffsetTime);
    v.Field("m_spine", m_spine);
    v.Field("m_laserLineLineExample", m_laserLineLineExample);
}

void MonsterLaserControl::CalculateAttackEventTime() {
    ClearLaserLine();
    engine::SkeletonAnimation* skeleton = m_spine.Get();
    // The skeleton may not be set up yet, and its animation data is needed now. If the attack
    // animation cannot be found the list stays empty, and scheduling and shooting then do nothing.
    if (skeleton && !skeleton->valid()) skeleton->Initialize();
    const engine::SkeletonData* data = skeleton ? skeleton->skeletonData() : nullptr;
    const engine::SkeletalAnimation* attack = data ? data->FindAnimation(ANIM_ATTACK) : nullptr;
    if (!attack) return;
    for (const engine::SkeletonEvent& event : attack->events()) {
        if (event.name == m_attackEventName) m_laserLineInfos.emplace_back(event.time, nullptr);
    }
}

void MonsterLaserControl::SequenceLaserLine() {
    for (size_t i = 0; i < m_laserLineInfos.size(); ++i) {
        // With an event at 1.2 s, a fade-in of 0.5 s and an offset of 0.2 s, the sight is made
        // after 0.5 s. An event at 0.4 s would give -0.3, so it is made with no delay.
        const float delay = std::max(
            m_laserLineInfos[i].totalTimeBeforeAttackEvent - m_laserFadeInTime - m_laserFadeInOffsetTime, 0.0f);
        StartCoroutine(DelaySpawnLaserLine(delay, static_cast<int>(i), m_generation));
    }
}

// A sight is made for its entry whatever the fade settings, as long as the entries it was
// scheduled for are still the current ones (no clear in between: a new attack or a death).
engine::Routine MonsterLaserControl::DelaySpawnLaserLine(float totalTimeBeforeAttackEvent, int index, int generation) {
    co_await engine::WaitSeconds(totalTimeBeforeAttackEvent);
    // The list may have been cleared or refilled during the wait. A sight scheduled in generation
    // 3 wakes after a clear to find 4 and ends, even if its index exists in the new list.
    if (generation != m_generation || index >= static_cast<int>(m_laserLineInfos.size())) co_return;
    const MonsterLaserLine* example = m_laserLineLineExample.Get();
    if (!example) co_return;
    engine::GameObject* copy = engine::Instantiate(example->gameObject(), &transform(), false);
    if (!copy) co_return;
    copy->SetActive(true);
    auto* line = copy->GetComponent<MonsterLaserLine>();
    if (!line) co_return;
    m_laserLineInfos[static_cast<size_t>(index)].laserLine = line;
    line->AimingLineFading(1.0f, m_laserFadeInTime);
    // Damage is copied when the sight is made, so a later InitDamage does not change sights
    // already there.
    line->m_damage = m_damage;
}

void MonsterLaserControl::ShootLaser() {
    if (m_shootCount < 0 || m_shootCount >= static_cast<int>(m_laserLineInfos.size())) return;
    LaserLineInfo& entry = m_laserLineInfos[static_cast<size_t>(m_shootCount)];
    MonsterLaserLine* line = entry.laserLine.Get();
    if (!line) return;
    line->LaserBeaming();
    // The fired beam moves up to the monster's parent and leaves its entry. From here on it no
    // longer follows the gun, and ClearLaserLine cannot destroy it; the beam ends itself.
    line->transform().SetParent(transform().parent(), true);
    entry.laserLine = nullptr;
    ++m_shootCount;
}

void MonsterLaserControl::ClearLaserLine() {
    m_shootCount = 0;
    for (LaserLineInfo& entry : m_laserLineInfos) {
        if (MonsterLaserLine* line = entry.laserLine.Get()) engine::Destroy(&line->gameObject());
    }
    m_laserLineInfos.clear();
    // Raised even when the list was empty, so coroutines still waiting are cancelled by every
    // clear.
    ++m_generation;
}

void MonsterLaserControl::OnUpdateAngleLaserLine(engine::Vector2 gunFrontHeadPos, float angleLaserGun) {
    for (LaserLineInfo& entry : m_laserLineInfos) {
        if (MonsterLaserLine* line = entry.laserLine.Get())
            line->OnUpdateAngleLaserLine({gunFrontHeadPos.x, gunFrontHeadPos.y, 0.0f}, angleLaserGun);
    }
}

}  // namespace game
