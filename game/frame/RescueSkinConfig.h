#pragma once

#include "engine/core/FieldVisitor.h"

namespace game {

/// A skin rescued by finishing map level `level`.
struct RescueSkinConfig {
    int id = 0;
    int skin = 0;
    int level = 0;
    int coin_ads = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("skin", skin);
        v.Field("level", level);
        v.Field("coin_ads", coin_ads);
    }
};

}  // namespace game
