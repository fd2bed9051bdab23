#include "game/frame/StartupComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/frame/GameAssetManager.h"
#include "game/frame/LoadingScene.h"

namespace game {

void StartupComponents::Register() {
    engine::ComponentRegistry::Register<GameAssetManager>();
    engine::ComponentRegistry::Register<LoadingScene>();
}

}  // namespace game
