#include "game/core/PlatformerCore.h"

#include "engine/anim/StateMachineBehaviourRegistry.h"
#include "game/core/ComponentList.h"
#include "game/core/StateMachineHandler.h"
#include "game/modes/ComponentList.h"

namespace game {

void PlatformerCore::RegisterComponents() {
    components::RegisterModes();
    components::RegisterCore();
    // Animator states name their behaviours by type too; these are not components.
    engine::StateMachineBehaviourRegistry::Register<StateMachineHandler>(StateMachineHandler::NAME);
}

}  // namespace game
