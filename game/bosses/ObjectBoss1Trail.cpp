#include "game/bosses/ObjectBoss1Trail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "game/bosses/ObjectBoss1.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectBoss1Trail::Fields(engine::FieldVisitor& v) {
    v.Field("m_boss", m_boss);
    v.Field("_dusts", _dusts);
}

void ObjectBoss1Trail::OnEnable() { StartCoroutine(IRise()); }

void ObjectBoss1Trail::OnDisable() {
    StopAllCoroutines();
    for (const engine::Ref<engine::GameObject>& dust : _dusts)
        if (engine::GameObject* go = dust.Get()) go->SetActive(false);
}

engine::Routine ObjectBoss1Trail::IRise() {
    for (size_t i = 0; i < _dusts.size(); ++i) {
        if (engine::GameObject* go = _dusts[i].Get()) go->SetActive(true);
        co_await engine::WaitSeconds(DUST_GAP);
    }
    co_await engine::WaitSeconds(LINGER);
    gameObject().SetActive(false);
}

void ObjectBoss1Trail::OnCollision(engine::GameObject& other) {
    const ObjectBoss1* boss = m_boss.Get();
    if (!boss || boss->isDead() || boss->deathRun()) return;
    if (other.tag != GameConstant::TAG_PLAYER || !other.GetComponent<Player>()) return;
    GameController::UpdateHealth(-boss->bossDamage, name(), "");
}

}  // namespace game
