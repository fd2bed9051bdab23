#pragma once

#include <vector>

#include "game/frame/WeaponInfo.h"

namespace game {

/// The remote weapon-stat table: weapon records that override the configured stats by id.
struct WeaponStats {
    std::vector<WeaponInfo> weapons;

    void Fields(engine::FieldVisitor& v) { v.Field("weapons", weapons); }
};

}  // namespace game
