/*
 * Describes one supply choice by its booster kind, granted value and display texts, and exposes
 * them by name to a visitor.
 */
#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "game/frame/BoosterType.h"

namespace game {

/// A choice of the supply station.
struct SupplyData {
    // Stays Unknown until a kind is set.
    BoosterType type = BoosterType::Unknown;
    std::string sprite;
    std::string name;
    float percent = 0.0f;  ///< value granted
    std::string description;

    void Fields(engine::FieldVisitor& v) {
        v.Field("type", type);
        v.Field("sprite", sprite);
        v.Field("name", name);
        v.Field("percent", percent);
        v.Field("description", description);
    }
};

}  // namespace game
