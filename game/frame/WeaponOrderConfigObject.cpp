/*
 * Decides whether a weapon may be unlocked by walking its group's list from the front until it
 * meets either that weapon or one the player lacks.
 */
#include "game/frame/WeaponOrderConfigObject.h"

#include <algorithm>

#include "game/frame/MainModel.h"

namespace game {

std::optional<WeaponOrder> WeaponOrderConfigObject::GetGroup(std::string_view name) const {
    for (const WeaponOrder& group : weaponOrder) {
        // A substring match, so list order decides between groups that both contain the name.
        if (group.nameGroup.find(name) != std::string::npos) return group;
    }
    return std::nullopt;
}

bool WeaponOrderConfigObject::CanUnlock(int id, std::string_view name) const {
    if (id == 1) return true;
    const std::optional<WeaponOrder> group = GetGroup(name);
    if (!group) return false;
    const std::vector<int>& owned = MainModel::unlockWeapons;
    // With the order 1, 4, 7 and only 1 owned, 4 passes, while 7 is refused at 4.
    for (const WeaponOrderInfo& info : group->orderInfos) {
        if (info.id == id) return true;
        if (std::find(owned.begin(), owned.end(), info.id) == owned.end()) return false;
    }
    return false;
}

}  // namespace game
