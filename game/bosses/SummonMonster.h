#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace game {

/// One spawn group of a boss's minion spawner: the templates used in turn, the wait before each
/// minion shows up, the candidate positions (one is picked per batch) and the minions per batch.
struct SummonMonster {
    /// Minion templates, used in turn.
    std::vector<engine::Ref<engine::GameObject>> monsters;
    /// Wait before each minion shows up (s).
    float timeSpawn = 0.0f;
    /// Candidate spawn positions, one picked per batch (world units).
    std::vector<engine::Vector3> nodes;
    /// Minions per batch (count).
    int maxQuantity = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("monsters", monsters);
        v.Field("timeSpawn", timeSpawn);
        v.Field("nodes", nodes);
        v.Field("maxQuantity", maxQuantity);
    }
};

}  // namespace game
