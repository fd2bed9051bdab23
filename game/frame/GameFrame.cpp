/*
 * Joins the frame to the engine and the services. ConnectServices stores small functions in
 * ServiceHooks, so a service can reach frame classes without naming them.
 */
#include "game/frame/GameFrame.h"

#include "game/frame/ComponentList.h"
#include "game/frame/MainController.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/ServiceHooks.h"

namespace game {

void GameFrame::RegisterComponents() { components::RegisterFrame(); }

void GameFrame::ConnectServices() {
    ServiceHooks::showNotice = [](const std::string& message) { MainController::ShowNotice(message); };
    ServiceHooks::addFirebaseUserProperty = [](const std::string& name, const std::string& value) {
        RemoteConfig::AddFirebaseUserProperty(name, value);
    };
    // The flag is read at each call, so later changes are seen.
    ServiceHooks::showAdBanner = [] { return RemoteConfig::showAdBanner; };
}

}  // namespace game
