#pragma once

#include <vector>

#include "game/frame/WeaponOrderInfo.h"

namespace game {

/// A named group of weapons that unlock one after another, in `orderInfos` order.
struct WeaponOrder {
    std::string nameGroup;
    std::vector<WeaponOrderInfo> orderInfos;

    void Fields(engine::FieldVisitor& v) {
        v.Field("nameGroup", nameGroup);
        v.Field("orderInfos", orderInfos);
    }
};

}  // namespace game
