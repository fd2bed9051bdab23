#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/Task.h"

namespace sdk {

/// The game's own leaderboard server as its client reaches it: one HTTP exchange per request.
/// The desktop stand-in answers on the machine (see StandInSettings::LeaderboardAnswer); a
/// build for the real server puts an HTTP-backed one in place with Set().
class LeaderboardServer {
public:
    struct Request {
        std::string method;  ///< "GET" or "POST"
        std::string url;     ///< full address with its query
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
    };
    /// What came back: status 0 when no HTTP answer arrived (then `error` says why).
    struct Response {
        int status = 0;
        std::string body;
        std::string error;
    };

    virtual ~LeaderboardServer() = default;

    /// Sends one request; the task ends on the main thread with the response.
    virtual std::shared_ptr<Task<Response>> Send(Request request) = 0;

    /// The server in use; the desktop stand-in unless Set() gave another.
    static LeaderboardServer& Get();
    static void Set(std::shared_ptr<LeaderboardServer> server);
};

}  // namespace sdk
