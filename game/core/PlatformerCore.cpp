#include "game/core/PlatformerCore.h"

#include "game/core/ComponentList.h"
#include "game/modes/ComponentList.h"

namespace game {

void PlatformerCore::RegisterComponents() {
    components::RegisterModes();
    components::RegisterCore();
}

}  // namespace game
