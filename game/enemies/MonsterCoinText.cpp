/*
 * Pays a monster's coins through its CoinEffect when it has one and there is a holder for it, the
 * given parent or else the monster's own; otherwise a positive count is credited directly.
 */
#include "game/enemies/MonsterCoinText.h"

#include "engine/core/Transform.h"
#include "game/core/CoinEffect.h"
#include "game/core/GameController.h"
#include "game/core/ObjectBase.h"

namespace game {

void MonsterCoinText::Give(ObjectBase& monster, engine::Transform* parent) {
    CoinEffect* effect = monster.coinEffect.Get();
    engine::Transform* holder = parent ? parent : monster.transform().parent();
    if (effect && holder) {
        effect->Init(monster.coin, *holder);
    } else if (monster.coin > 0) {
        GameController::UpdateCoin(monster.coin);
    }
}

}  // namespace game
