#include "game/enemies/ObjectSpawnMonster.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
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
    if (MainModel::IsAutoFire()) GameController::ChangeCameraSmoothTime(CameraSmoothTimeState::Fighting);
}

void ObjectSpawnMonster::Active() {
    if (m_active) return;
    m_active = true;
    StartCoroutine(ISpawn());
    std::vector<engine::Ref<engine::GameObject>> watched;
    for (const MonsterSpawned& row : _monsters) watched.push_back(row.objectMonster);
    CoroutineHelper::NewCoroutine(IWatchEnd(std::move(watched), m_keyTrigger));
    TrackingManager::IngameAction(m_keyTrigger);
}

bool ObjectSpawnMonster::AnyMonsterLeft() const {
    for (const MonsterSpawned& row : _monsters)
        if (row.objectMonster) return true;
    return false;
}

engine::Routine ObjectSpawnMonster::ISpawn() {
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
    monster = row.objectMonster.Get();
    if (!monster) co_return;
    ObjectBase* b = base.Get();
    engine::Transform* grown = &monster->transform();
    if (b) {
        b->InitSpineScale();
        b->SetEnabled(false);
        if (b->spine) grown = &b->spine->transform();
    }
    const engine::Vector3 size = grown->localScale();
    grown->SetLocalScale({0.0f, 0.0f, 0.0f});
    monster->SetActive(true);
    engine::TransformTweens::DOScale(*grown, size, GROW_SECONDS);
    co_await engine::WaitSeconds(ACT_DELAY);
    if (ObjectBase* again = base.Get()) again->SetEnabled(true);
}

engine::Routine ObjectSpawnMonster::IWatchEnd(std::vector<engine::Ref<engine::GameObject>> monsters, std::string key) {
    for (;;) {
        bool left = false;
        const size_t watched = monsters.size();
        for (size_t i = 0; i < watched; ++i) {
            engine::GameObject* m = monsters[i].Get();
            if (!m) continue;
            left = true;
            // A splitting monster's offspring count too: the key waits for them as well.
            if (const auto* split = m->GetComponent<MonsterRebornExtension>()) {
                for (const auto& child : split->m_monsters)
                    if (std::find(monsters.begin(), monsters.end(), child) == monsters.end()) monsters.push_back(child);
            }
        }
        if (!left) break;
        co_await engine::WaitSeconds(WATCH_INTERVAL);
    }
    GameController::DoTrigger(key, true);
}

}  // namespace game
