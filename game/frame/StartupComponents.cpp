#include "game/frame/StartupComponents.h"

#include "game/frame/GameAssetManager.h"
#include "game/frame/GameSceneManager.h"

#include "engine/core/ComponentRegistry.h"

namespace game {

void StartupComponents::Register() {
    engine::ComponentRegistry::Register<GameAssetManager>();
    engine::ComponentRegistry::Register<GameSceneManager>();
}

}  // namespace game
