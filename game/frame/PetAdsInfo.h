#pragma once

#include "engine/core/FieldVisitor.h"

namespace game {

/// Rewarded-video progress towards one pet skill.
struct PetAdsInfo {
    int id = 0;           ///< pet skill id
    int max_ads = 0;      ///< videos needed
    int current_ads = 0;  ///< videos watched

    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("max_ads", max_ads);
        v.Field("current_ads", current_ads);
    }
};

}  // namespace game
