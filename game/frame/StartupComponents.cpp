#include "game/frame/StartupComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/frame/GameAssetManager.h"
#include "game/frame/GameSceneManager.h"
#include "game/frame/LoadingScene.h"
#include "game/frame/SceneTransition.h"

namespace game {

void StartupComponents::Register() {
    engine::ComponentRegistry::Register<GameAssetManager>();
    engine::ComponentRegistry::Register<GameSceneManager>();
    engine::ComponentRegistry::Register<LoadingScene>();
    engine::ComponentRegistry::Register<SceneTransition>();
}

}  // namespace game
