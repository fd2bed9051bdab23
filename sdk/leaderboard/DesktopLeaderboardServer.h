#pragma once

#include "sdk/leaderboard/LeaderboardServer.h"

namespace sdk {

/// The leaderboard server on the desktop: it logs each request and answers on the next frame
/// as StandInSettings::leaderboard says. Accepted: a login returns the sent user id (or
/// "desktop-leaderboard-user") named "Player", uploads are accepted, and a board lists three
/// fixed rivals ordered by the asked criterion.
class DesktopLeaderboardServer final : public LeaderboardServer {
public:
    static constexpr const char* DEFAULT_USER_ID = "desktop-leaderboard-user";

    std::shared_ptr<Task<Response>> Send(Request request) override;

    /// The answer the stand-in gives to a request under the current settings.
    static Response Answer(const Request& request);
};

}  // namespace sdk
