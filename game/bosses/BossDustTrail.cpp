#include "game/bosses/BossDustTrail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "game/bosses/ObjectBoss.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"

namespace game {

void BossDustTrail::Fields(engine::FieldVisitor& v) { v.Field("_dusts", _dusts); }

void BossDustTrail::OnEnable() { StartCoroutine(IRise()); }

void BossDustTrail::OnDisable() {
    StopAllCoroutines();
    for (const engine::Ref<engine::GameObject>& dust : _dusts)
        if (engine::GameObject* go = dust.Get()) go->SetActive(false);
}

engine::Routine BossDustTrail::IRise() {
    for (size_t i = 0; i < _dusts.size(); ++i) {
        if (engine::GameObject* go = _dusts[i].Get()) go->SetActive(true);
        co_await engine::WaitSeconds(DUST_GAP);
    }
    co_await engine::WaitSeconds(LINGER);
    gameObject().SetActive(false);
}

void BossDustTrail::OnCollision(engine::GameObject& other) {
    const ObjectBoss* boss = owner();
    if (!boss || boss->isDead() || boss->deathRun()) return;
    if (other.tag != GameConstant::TAG_PLAYER || !other.GetComponent<Player>()) return;
    GameController::UpdateHealth(-boss->bossDamage, name(), "");
}

}  // namespace game
