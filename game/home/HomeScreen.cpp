#include "game/home/HomeScreen.h"

#include "engine/core/ComponentRegistry.h"
#include "game/home/MainScene.h"
#include "game/home/PopupCheat.h"
#include "game/home/PopupManager.h"
#include "game/home/PopupPlaceholder.h"

namespace game {

void HomeScreen::RegisterComponents() {
    engine::ComponentRegistry::Register<MainScene>();
    engine::ComponentRegistry::Register<PopupManager>();
    engine::ComponentRegistry::Register<PopupPlaceholder>();
    engine::ComponentRegistry::Register<PopupCheat>();
}

}  // namespace game
