#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// One row of a spawner: the monster placed in the level, the wait before its spawn (from the
/// previous row's spawn, or from the activation for the first) and the size of its spawn effect.
struct MonsterSpawned {
    engine::Ref<engine::GameObject> objectMonster;
    float timeSpawn = 0.0f;
    float effectSize = 1.0f;

    void Fields(engine::FieldVisitor& v) {
        v.Field("objectMonster", objectMonster);
        v.Field("timeSpawn", timeSpawn);
        v.Field("effectSize", effectSize);
    }
};

}  // namespace game
