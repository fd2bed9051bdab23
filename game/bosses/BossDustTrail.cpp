/*
 * Raises the dusts from a coroutine started on enable, then deactivates its own object, and
 * OnDisable hides the dusts for the next use. Touches come in through OnCollision, which asks
 * owner() at that moment, so a dust still standing after the boss dies does no damage.
 */
#include "game/bosses/BossDustTrail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "game/bosses/ObjectBoss.h"
#include "game/bosses/ObjectBossChallenge.h"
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
    // A gap follows each slot, even an empty one or the last: three dusts rise at 0, 0.1 and 0.2
    // s, and the trail goes off at about 1.3 s.
    for (size_t i = 0; i < _dusts.size(); ++i) {
        if (engine::GameObject* go = _dusts[i].Get()) go->SetActive(true);
        co_await engine::WaitSeconds(DUST_GAP);
    }
    co_await engine::WaitSeconds(LINGER);
    gameObject().SetActive(false);
}

void BossDustTrail::OnCollision(engine::GameObject& other) {
    const Owner boss = owner();
    if (!boss.alive) return;
    if (other.tag != GameConstant::TAG_PLAYER || !other.GetComponent<Player>()) return;
    GameController::UpdateHealth(-boss.damage, name(), "");
}

BossDustTrail::Owner BossDustTrail::Of(const ObjectBoss* boss) {
    if (!boss) return {};
    return {!boss->isDead() && !boss->deathRun(), boss->bossDamage};
}

BossDustTrail::Owner BossDustTrail::Of(const ObjectBossChallenge* boss) {
    if (!boss) return {};
    return {!boss->isDead() && !boss->deathRun(), boss->bossDamage};
}

}  // namespace game
