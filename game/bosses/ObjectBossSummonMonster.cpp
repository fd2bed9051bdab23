/*
 * Keeps one batch of minions waiting so that a summon can begin at once. IStart leads to
 * IReadyMonster, which fills m_monsters and then raises isReady; ActiveMonster lowers it and runs
 * ISpawn, which starts one ICreate per minion and finally asks for the next batch. isReady is
 * therefore the gate between preparing and releasing, while isDead and m_isStop break the circle.
 */
#include "game/bosses/ObjectBossSummonMonster.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "game/core/ObjectBase.h"
#include "game/frame/CoroutineHelper.h"

namespace game {

void ObjectBossSummonMonster::Fields(engine::FieldVisitor& v) {
    v.Field("isReady", isReady);
    v.Field("isDead", isDead);
    v.Field("summonMonster", summonMonster);
    v.Field("m_effectSpawn", m_effectSpawn);
}

void ObjectBossSummonMonster::Awake() {
    isReady = false;
    isDead = false;
    m_isStop = false;
    m_maxSummon = static_cast<int>(summonMonster.size());
}

void ObjectBossSummonMonster::Start() { StartCoroutine(IStart()); }

engine::Routine ObjectBossSummonMonster::IStart() {
    m_parent = transform().parent();
    // With no groups set up, IReadyMonster returns at once, isReady stays false and ActiveMonster
    // does nothing.
    m_isStop = summonMonster.empty();
    co_await engine::WaitSeconds(FIRST_WAIT);
    CoroutineHelper::NewCoroutine(IReadyMonster(this));
}

engine::Vector3 ObjectBossSummonMonster::GetPosition(const std::vector<engine::Vector3>& nodes) {
    if (nodes.empty()) return {0, 0, 0};
    return nodes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(nodes.size())))];
}

MonsterSpawned ObjectBossSummonMonster::SpawnMonster(const engine::GameObject& objMonster, engine::Vector3 position,
                                                     float timeSpawn) {
    engine::GameObject* copy = engine::Instantiate(objMonster, position, 0.0f, m_parent.Get());
    if (copy) copy->SetActive(false);
    return MonsterSpawned{copy, timeSpawn, 1.0f};
}

void ObjectBossSummonMonster::PrepareBatch() {
    m_monsters.clear();
    for (const SummonMonster& group : summonMonster) {
        // Picked once per group, outside the inner loop, so all its minions of this batch share
        // one position.
        const engine::Vector3 at = GetPosition(group.nodes);
        if (group.monsters.empty()) continue;
        for (int j = 0; j < group.maxQuantity; ++j) {
            // The templates repeat in order: two templates and a maxQuantity of 5 give 0, 1, 0, 1,
            // 0. The check for an empty list above also keeps this from dividing by zero, and an
            // unset template leaves its turn out.
            const engine::GameObject* prefab = group.monsters[static_cast<size_t>(j) % group.monsters.size()].Get();
            if (prefab) m_monsters.push_back(SpawnMonster(*prefab, at, group.timeSpawn));
        }
    }
}

engine::Routine ObjectBossSummonMonster::IReadyMonster(engine::Ref<ObjectBossSummonMonster> spawner) {
    ObjectBossSummonMonster* self = spawner.Get();
    if (!self || self->m_isStop || self->isDead) co_return;
    self->PrepareBatch();
    co_await engine::WaitSeconds(READY_WAIT);
    // The spawner may have been destroyed or its boss killed during the wait, so both are looked
    // at again before the batch is declared ready.
    self = spawner.Get();
    if (self && !self->m_isStop && !self->isDead) self->isReady = true;
}

void ObjectBossSummonMonster::ActiveMonster() {
    if (!isReady) return;
    // Lowered before the release starts, so a second call during it is ignored until the next
    // batch is ready.
    isReady = false;
    StartCoroutine(ISpawn([this] { StartCoroutine(IReadyMonster(this)); }));
}

engine::Routine ObjectBossSummonMonster::ISpawn(std::function<void()> onComplete) {
    // A copy, so that the loop does not depend on m_monsters across its waits.
    const std::vector<MonsterSpawned> rows = m_monsters;
    for (const MonsterSpawned& row : rows) {
        if (isDead) co_return;
        // The waits add up: three minions with a timeSpawn of 0.5 start at 0.5, 1.0 and 1.5
        // seconds. ICreate is not awaited, so their appearances overlap. Death ends the loop
        // without onComplete, and no further batch is prepared.
        co_await engine::WaitSeconds(row.timeSpawn);
        if (isDead) co_return;
        StartCoroutine(ICreate(row));
    }
    onComplete();
}

engine::Routine ObjectBossSummonMonster::ICreate(MonsterSpawned row) {
    engine::GameObject* minion = row.objectMonster.Get();
    if (!minion) co_return;
    ObjectBase* base = minion->GetComponent<ObjectBase>();
    if (const engine::GameObject* effect = m_effectSpawn.Get()) {
        engine::GameObject* shown = engine::Instantiate(*effect, transform().parent(), false);
        if (shown) {
            shown->transform().SetLocalScale({row.effectSize, row.effectSize, row.effectSize});
            // The effect appears at the minion's center if it has one, otherwise at its root.
            const engine::Transform* centre = base && base->center ? base->center.Get() : &minion->transform();
            shown->transform().SetPosition(centre->position());
            shown->SetActive(true);
        }
    }
    co_await engine::WaitSeconds(EFFECT_WAIT);
    // Looked up again, since the minion may have been destroyed while the effect played.
    minion = row.objectMonster.Get();
    if (!minion) co_return;
    base = minion->GetComponent<ObjectBase>();
    engine::Transform* grown = &minion->transform();
    if (base) {
        // The scale is initialised before it is read below. The component is disabled so that the
        // minion does not act while growing, and with a spine only that part is scaled, not the
        // root.
        base->InitSpineScale();
        base->SetEnabled(false);
        if (base->spine) grown = &base->spine->transform();
    }
    const engine::Vector3 scale = grown->localScale();
    // Shrunk before being activated, so the minion is not seen at full size first; the saved scale
    // is where the tween ends.
    grown->SetLocalScale({0, 0, 0});
    minion->SetActive(true);
    engine::TransformTweens::DOScale(*grown, scale, GROW_SECONDS);
    co_await engine::WaitSeconds(ENABLE_WAIT);
    if (!row.objectMonster.Get()) co_return;
    if (base) base->SetEnabled(true);
}

std::vector<engine::Vector3> ObjectBossSummonMonster::GetSpawnPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(summonMonster.size())) return {};
    return summonMonster[static_cast<size_t>(index)].nodes;
}

// Indices out of range are ignored. A new position counts from the next PrepareBatch on, as a
// batch already prepared has been placed.
void ObjectBossSummonMonster::UpdateSpawnPosition(engine::Vector3 value, int indexParent, int indexChild) {
    if (indexParent < 0 || indexParent >= static_cast<int>(summonMonster.size())) return;
    std::vector<engine::Vector3>& nodes = summonMonster[static_cast<size_t>(indexParent)].nodes;
    if (indexChild < 0 || indexChild >= static_cast<int>(nodes.size())) return;
    nodes[static_cast<size_t>(indexChild)] = value;
}

}  // namespace game
