/*
 * Defines the ordered bonus weapon list once for the whole program.
 */
#include "game/frame/GameConstant.h"

namespace game {

const std::vector<int> GameConstant::BONUS_WEAPON_GACHA = {20, 3, 7, 24, 23, 12, 10, 8, 6, 26, 18, 28, 15};

}  // namespace game
