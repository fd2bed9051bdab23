#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/frame/WeaponOrder.h"

namespace game {

/// The orders in which weapons may be unlocked.
struct WeaponOrderConfigObject {
    std::vector<WeaponOrder> weaponOrder;

    /// The first group whose `nameGroup` contains `name` (case-sensitive), or none.
    std::optional<WeaponOrder> GetGroup(std::string_view name) const;
    /// True when weapon `id` may be unlocked in the group named `name`: weapon 1 always; any
    /// other only when the group lists it and the player owns every weapon listed before it.
    bool CanUnlock(int id, std::string_view name) const;

    void Fields(engine::FieldVisitor& v) { v.Field("weaponOrder", weaponOrder); }
};

}  // namespace game
