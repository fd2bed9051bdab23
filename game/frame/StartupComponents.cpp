/*
 * Forwards to RegisterFrame, so calling it registers the whole frame list.
 */
#include "game/frame/StartupComponents.h"

#include "game/frame/ComponentList.h"

namespace game {

void StartupComponents::Register() { components::RegisterFrame(); }

}  // namespace game
