/*
 * Passes registration on to components::RegisterHome, which knows the component list.
 */
#include "game/home/HomeScreen.h"

#include "game/home/ComponentList.h"

namespace game {

void HomeScreen::RegisterComponents() { components::RegisterHome(); }

}  // namespace game
