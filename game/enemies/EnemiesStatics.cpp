/*
 * Clears the remembered level bounds, so the next query measures them afresh.
 */
#include "game/enemies/EnemiesStatics.h"

#include "game/enemies/LevelBounds.h"

namespace game {

void EnemiesStatics::Reset() { LevelBounds::Forget(); }

}  // namespace game
