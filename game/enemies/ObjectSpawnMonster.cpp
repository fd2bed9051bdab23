/*
 * Starts two independent jobs from a single activation. ISpawn walks the rows on this object and
 * gives each its own ISpawnRow, while IWatchEnd runs through CoroutineHelper and raises the key
 * when nothing is left. The watch and AnyMonsterLeft share one list, which Sweep extends with the
 * offspring of splitting monsters.
 */
#include "game/enemies/ObjectSpawnMonster.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/core/GameController.h"
#include "game/core/ObjectBase.h"
#include "game/enemies/MonsterRebornExtension.h"
#include "game/frame/CoroutineHelper.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/services/TrackingManager.h"

namespace game {

void ObjectSpawnMonster::Fields(engine::FieldVisitor& v) {
    v.Field("_radius", _radius);
    v.Field("m_keyTrigger", m_keyTrigger);
    v.Field("_monsters", _monsters);
    v.Field("_collider", _collider);
    v.Field("m_effectSpawn", m_effectSpawn);
}

void ObjectSpawnMonster::Awake() {
    Messages("Init", &ObjectSpawnMonster::Init);
    Messages("Active", &ObjectSpawnMonster::Active);
}

void ObjectSpawnMonster::Start() { Init(); }

void ObjectSpawnMonster::Init() {
    for (MonsterSpawned& row : _monsters)
        if (engine::GameObject* m = row.objectMonster.Get()) m->SetActive(false);
}

void ObjectSpawnMonster::AdjustRange() {
    if (engine::CircleCollider2D* zone = _collider.Get()) zone->SetRadius(_radius);
}

void ObjectSpawnMonster::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_active || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    Active();
    // This belongs to the zone alone: a spawner started by the "Active" message leaves the camera
    // as it is.
    if (MainModel::IsAutoFire()) GameController::ChangeCameraSmoothTime(CameraSmoothTimeState::Fighting);
}

void ObjectSpawnMonster::Active() {
    if (m_active) return;
    // Set before anything starts, so the zone and the message together still spawn one time.
    m_active = true;
    StartCoroutine(ISpawn());
    m_watched = std::make_shared<Watched>();
    // Rows still waiting for their turn are listed too. Their hidden monsters exist already, so
    // the key is not raised between an early row's death and a later row's arrival.
    for (const MonsterSpawned& row : _monsters) m_watched->push_back(row.objectMonster);
    CoroutineHelper::NewCoroutine(IWatchEnd(m_watched, m_keyTrigger));
    TrackingManager::IngameAction(m_keyTrigger);
}

bool ObjectSpawnMonster::AnyMonsterLeft() const {
    // Before activation there is no shared list, so the rows themselves are checked, without
    // offspring.
    if (m_watched) return Sweep(*m_watched);
    for (const MonsterSpawned& row : _monsters)
        if (row.objectMonster) return true;
    return false;
}

bool ObjectSpawnMonster::Sweep(Watched& watched) {
    bool left = false;
    // Offspring found here are appended and looked at in the same pass.
    for (size_t i = 0; i < watched.size(); ++i) {
        const engine::GameObject* m = watched[i].Get();
        if (!m) continue;
        left = true;
        const auto* split = m->GetComponent<MonsterRebornExtension>();
        if (!split) continue;
        for (const auto& child : split->m_monsters)
            if (child && std::find(watched.begin(), watched.end(), child) == watched.end()) watched.push_back(child);
    }
    return left;
}

engine::Routine ObjectSpawnMonster::ISpawn() {
    // The loop runs over a copy, so changes to _monsters during the waits cannot disturb it. The
    // waits add up: rows with timeSpawn 1 and 2 begin at 1 s and 3 s, while each row's own
    // sequence runs alongside.
    for (const MonsterSpawned& row : std::vector<MonsterSpawned>(_monsters)) {
        co_await engine::WaitSeconds(row.timeSpawn);
        StartCoroutine(ISpawnRow(row));
    }
}

engine::Routine ObjectSpawnMonster::ISpawnRow(MonsterSpawned row) {
    engine::GameObject* monster = row.objectMonster.Get();
    if (!monster) co_return;
    engine::Ref<ObjectBase> base(monster->GetComponent<ObjectBase>());
    if (const engine::GameObject* effect = m_effectSpawn.Get()) {
        if (engine::GameObject* shown = engine::Instantiate(*effect, transform().parent(), false)) {
            shown->transform().SetLocalScale({row.effectSize, row.effectSize, row.effectSize});
            shown->transform().SetPosition(base && base->center ? base->center->position()
                                                                : monster->transform().position());
            shown->SetActive(true);
        }
    }
    co_await engine::WaitSeconds(EFFECT_LEAD);
    // The monster may have been destroyed during the wait, so it is looked up again.
    monster = row.objectMonster.Get();
    if (!monster) co_return;
    ObjectBase* b = base.Get();
    engine::Transform* grown = &monster->transform();
    if (b) {
        b->InitSpineScale();
        // Disabled before the object is activated, so the monster is visible while growing but its
        // ObjectBase does not run until the end of this routine.
        b->SetEnabled(false);
        // With a spine only the spine's transform grows, and the monster's root keeps its scale.
        if (b->spine) grown = &b->spine->transform();
    }
    // The full size must be read before the scale is zeroed, or the tween would have 0 as its
    // goal.
    const engine::Vector3 size = grown->localScale();
    grown->SetLocalScale({0.0f, 0.0f, 0.0f});
    monster->SetActive(true);
    engine::TransformTweens::DOScale(*grown, size, GROW_SECONDS);
    co_await engine::WaitSeconds(ACT_DELAY);
    if (ObjectBase* again = base.Get()) again->SetEnabled(true);
}

// The key is checked once a second, but offspring are looked for every frame: a monster that
// splits and goes between two checks still hands its offspring over.
engine::Routine ObjectSpawnMonster::IWatchEnd(std::shared_ptr<Watched> watched, std::string key) {
    // With no monsters at all the loop is skipped and the key is raised straight away. Otherwise
    // only this outer test ends the watch, so a last death 0.3 s after a check is noticed about
    // 0.7 s later.
    while (Sweep(*watched)) {
        const float next = engine::Time::time + WATCH_INTERVAL;
        while (engine::Time::time < next) {
            co_await engine::NextFrame();
            Sweep(*watched);
        }
    }
    GameController::DoTrigger(key, true);
}

}  // namespace game
