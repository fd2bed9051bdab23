#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"

namespace game {

/// One weapon of an unlocking order.
struct WeaponOrderInfo {
    int id = 0;
    std::string name;

    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("name", name);
    }
};

}  // namespace game
