#pragma once

#include "engine/core/FieldVisitor.h"

namespace game {

/// A pet skin and its coin mining: one coin every `time` seconds.
struct PetSkinConfig {
    int id = 0;
    int skin = 0;
    int coin = 0;  ///< coin value shown beside the mining time
    int time = 0;  ///< seconds per mining step

    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("skin", skin);
        v.Field("coin", coin);
        v.Field("time", time);
    }
};

}  // namespace game
