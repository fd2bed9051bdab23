/*
 * Turns a live player's entry into this trigger into a health change of minus the flyer's
 * healthReduce, skipped when _monster is unset or dead.
 */
#include "game/enemies/ObjectMonsterFly2Body.h"

#include "game/core/GameController.h"
#include "game/enemies/ObjectMonsterFly2.h"

namespace game {

void ObjectMonsterFly2Body::Fields(engine::FieldVisitor& v) { v.Field("_monster", _monster); }

void ObjectMonsterFly2Body::OnTriggerEnter2D(engine::Collider2D& other) {
    ObjectMonsterFly2* monster = _monster.Get();
    if (!monster || monster->IsDead() || !MonsterFlyer::LivePlayer(other)) return;
    GameController::UpdateHealth(-monster->healthReduce(), name(), "");
}

}  // namespace game
