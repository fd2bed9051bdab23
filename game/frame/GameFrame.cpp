#include "game/frame/GameFrame.h"

#include "engine/core/ComponentRegistry.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainController.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/ServiceHooks.h"
#include "game/frame/SoundManager.h"
#include "game/frame/StartupComponents.h"

namespace game {

void GameFrame::RegisterComponents() {
    engine::ComponentRegistry::Register<ConfigLoader>();
    engine::ComponentRegistry::Register<LevelConfig>();
    engine::ComponentRegistry::Register<RemoteConfig>();
    engine::ComponentRegistry::Register<SoundManager>();
    StartupComponents::Register();
}

void GameFrame::ConnectServices() {
    ServiceHooks::showNotice = [](const std::string& message) { MainController::ShowNotice(message); };
    ServiceHooks::addFirebaseUserProperty = [](const std::string& name, const std::string& value) {
        RemoteConfig::AddFirebaseUserProperty(name, value);
    };
    ServiceHooks::showAdBanner = [] { return RemoteConfig::showAdBanner; };
}

}  // namespace game
