/*
 * Opens a feature strictly above its level: levelUnlock 5 needs map level 6.
 */
#include "game/frame/UnlockLevelConfig.h"

#include "game/frame/MainModel.h"

namespace game {

bool UnlockLevelConfig::unlocked() const { return levelUnlock < MainModel::mapLevel; }

}  // namespace game
