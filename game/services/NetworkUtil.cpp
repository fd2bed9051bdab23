/*
 * Reduces the platform's reachability value to a yes or no and to a matching word.
 */
#include "game/services/NetworkUtil.h"

#include "engine/platform/Application.h"

namespace game {

bool NetworkUtil::IsOnline() {
    return engine::Application::internetReachability != engine::NetworkReachability::NotReachable;
}

const char* NetworkUtil::ConnectionState() { return IsOnline() ? "online" : "offline"; }

}  // namespace game
