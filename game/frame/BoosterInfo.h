#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "game/frame/BoosterType.h"

namespace game {

/// A challenge booster kind: its icon, value and the text shown when it is granted.
struct BoosterInfo {
    BoosterType booster = BoosterType::Unknown;
    std::string sprite;
    float percent = 0.0f;  ///< the value granted, a percentage
    std::string detail;    ///< "{0}" is replaced by the value (not for HealOnKill)

    void Fields(engine::FieldVisitor& v) {
        v.Field("booster", booster);
        v.Field("sprite", sprite);
        v.Field("percent", percent);
        v.Field("detail", detail);
    }
};

}  // namespace game
