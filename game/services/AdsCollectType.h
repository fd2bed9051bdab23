#pragma once

#include "engine/core/EnumNames.h"

namespace game {

/// How an in-level ad offer starts: at once on the offer's own touch, by a tap on a button that
/// pops up near the player, or after a countdown.
enum class AdsCollectType { Immediately = 0, Click = 2, Cooldown = 3 };
inline engine::EnumNameTable EnumNamesOf(AdsCollectType) {
    static constexpr engine::EnumName names[] = {{"Immediately", AdsCollectType::Immediately},
                                                 {"Click", AdsCollectType::Click},
                                                 {"Cooldown", AdsCollectType::Cooldown}};
    return {names};
}

}  // namespace game
