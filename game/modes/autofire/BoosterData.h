#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "game/frame/BoosterType.h"

namespace game {

/// A booster the reels can roll, with its display data and value.
struct BoosterData {
    BoosterType booster = BoosterType::Unknown;
    std::string name;            ///< shown under a reel
    std::string sprite;          ///< icon
    std::string spriteRenderer;  ///< a second picture
    float fromPercent = 0.0f;    ///< what a collected booster adds to the run total
    std::string description;     ///< "{0}" is replaced by the value

    void Fields(engine::FieldVisitor& v) {
        v.Field("booster", booster);
        v.Field("name", name);
        v.Field("sprite", sprite);
        v.Field("spriteRenderer", spriteRenderer);
        v.Field("fromPercent", fromPercent);
        v.Field("description", description);
    }
};

}  // namespace game
