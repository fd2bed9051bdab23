#include "game/modes/play/ObjectMonsterBase.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/play/MonsterStatsEvolution.h"

namespace game {

void ObjectMonsterBase::Fields(engine::FieldVisitor& v) {
    ObjectBase::Fields(v);
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_monsterStatsEvolution", m_monsterStatsEvolution);
}

void ObjectMonsterBase::Awake() {
    InitMonsterStats();
    ObjectBase::Awake();
}

void ObjectMonsterBase::OnEnable() { AutoFireController::AddMonsterToCameraTargetList(&transform()); }

void ObjectMonsterBase::OnDisable() { AutoFireController::RemoveMonsterFromCameraTargetList(&transform()); }

void ObjectMonsterBase::InitMonsterStats() {
    const MonsterStatsEvolution* stats = m_monsterStatsEvolution.Get();
    if (!stats) return;
    m_healthReduce = stats->bodyDamage();
    health = stats->health();
}

void ObjectMonsterBase::Dead() {
    ObjectBase::Dead();
    const float healOnKill = AutoFireModel::GetBooster(BoosterType::HealOnKill);
    if (MainModel::IsAutoFire() && healOnKill > 0.0f) {
        // Single precision, truncated: 2.5 % of 100 heals 2, 3 % of 150 heals 4.
        const int heal = static_cast<int>(healOnKill / 100.0f * static_cast<float>(MainModel::maxHealth));
        GameController::UpdateHealth(heal, "", "");
    }
    AutoFireController::RemoveMonsterFromCameraTargetList(&transform());
}

void ObjectMonsterBase::OnTriggerEnter2D(engine::Collider2D& other) { HurtPlayerOnTouch(other); }

void ObjectMonsterBase::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (const engine::Collider2D* other = collision.collider()) HurtPlayerOnTouch(*other);
}

void ObjectMonsterBase::HurtPlayerOnTouch(const engine::Collider2D& other) {
    if (isDead() || !other.CompareTag(GameConstant::TAG_PLAYER) || !other.GetComponent<Player>()) return;
    GameController::UpdateHealth(-m_healthReduce, DAMAGE_SOURCE, name());
}

}  // namespace game
