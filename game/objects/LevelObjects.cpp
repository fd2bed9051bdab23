/*
 * Forwards registration of the level object components to the shared component list.
 */
#include "game/objects/LevelObjects.h"

#include "game/objects/ComponentList.h"

namespace game {

void LevelObjects::RegisterComponents() { components::RegisterObjects(); }

}  // namespace game
