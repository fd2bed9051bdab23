/*
 * Shares one server object, the desktop one being built when Get() finds the slot empty, be it on
 * first use or after Set(nullptr).
 */
#include "sdk/leaderboard/LeaderboardServer.h"

#include "sdk/leaderboard/DesktopLeaderboardServer.h"

namespace sdk {

namespace {
std::shared_ptr<LeaderboardServer>& Slot() {
    static std::shared_ptr<LeaderboardServer> instance;
    return instance;
}
}  // namespace

LeaderboardServer& LeaderboardServer::Get() {
    if (!Slot()) Slot() = std::make_shared<DesktopLeaderboardServer>();
    return *Slot();
}

void LeaderboardServer::Set(std::shared_ptr<LeaderboardServer> server) { Slot() = std::move(server); }

}  // namespace sdk
