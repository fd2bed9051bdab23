#pragma once

#include "engine/core/FieldVisitor.h"

#include <string>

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
