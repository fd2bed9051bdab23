#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"

namespace game {

/// The price of one decoration choice; a choice without one is owned from the start.
struct DecoInfo {
    std::string sprite_name;
    int price = 0;  ///< coins

    void Fields(engine::FieldVisitor& v) {
        v.Field("sprite_name", sprite_name);
        v.Field("price", price);
    }
};

}  // namespace game
