/*
 * Answers leaderboard requests without a network. Send logs the request, lets Answer build the
 * response at once and posts a timer job that completes the task. Answer obeys the configured
 * outcome first and looks at the url only when requests are accepted.
 */
#include "sdk/leaderboard/DesktopLeaderboardServer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "sdk/StandInSettings.h"
#include "sdk/StandInTimer.h"

namespace sdk {

namespace {

using Json = nlohmann::ordered_json;

Json Envelope(Json data) { return Json{{"status", 1}, {"code", 0}, {"message", "ok"}, {"data", std::move(data)}}; }

Json Rival(const char* name, int level, int coin, int skin) {
    return Json{{"name", name},
                {"avatar", "0"},
                {"rank", 0},
                {"criteria", {{"level", level}, {"point", 0}, {"skin", skin}, {"coin", coin}}}};
}

// The key must follow '?' or '&', so "by" does not match inside "order_by=". In
// "?order_by=coin&x=1" `at` is the '?', `start` skips it and the marker, and the result is "coin".
// Without a later '&' the length runs past the end and substr takes the rest.
std::string QueryValue(const std::string& url, const std::string& key) {
    const std::string marker = key + "=";
    size_t at = url.find("?" + marker);
    if (at == std::string::npos) at = url.find("&" + marker);
    if (at == std::string::npos) return "";
    const size_t start = at + 1 + marker.size();
    return url.substr(start, url.find('&', start) - start);
}

Json Board(const std::string& order) {
    Json rows = Json::array({Rival("Ace", 42, 91000, 9), Rival("Blaze", 30, 120500, 6), Rival("Comet", 18, 40250, 3)});
    // An unknown or missing order falls back to level.
    const char* key = order == "coin" ? "coin" : order == "skin" ? "skin" : "level";
    std::stable_sort(rows.begin(), rows.end(),
                     [key](const Json& a, const Json& b) { return a["criteria"][key] > b["criteria"][key]; });
    // Ranks follow the descending sort: by "coin", Blaze (120500) is 1, Ace (91000) 2 and Comet
    // (40250) 3.
    for (size_t i = 0; i < rows.size(); ++i) rows[i]["rank"] = static_cast<int>(i + 1);
    Json own = Rival("Player", 0, 0, 1);
    own["rank"] = 99;
    return Json{{"top_users", rows}, {"current_user", own}};
}

}  // namespace

LeaderboardServer::Response DesktopLeaderboardServer::Answer(const Request& request) {
    Response response;
    switch (StandInSettings::Current().leaderboard) {
        case StandInSettings::LeaderboardAnswer::Fails:
            response.error = "the leaderboard stand-in is offline";
            return response;
        case StandInSettings::LeaderboardAnswer::Garbled:
            response.status = 200;
            // Status 200 with a body that is not JSON, so the failure shows only when the client
            // parses it.
            response.body = "<html>maintenance</html>";
            return response;
        case StandInSettings::LeaderboardAnswer::Rejected:
            response.status = 200;
            response.body = Json{{"status", 0}, {"code", 401}, {"message", "rejected"}, {"data", nullptr}}.dump();
            return response;
        case StandInSettings::LeaderboardAnswer::Accepted:
            break;
    }
    response.status = 200;
    if (request.url.find("/user/login") != std::string::npos) {
        std::string id;
        // Parsing without exceptions gives a non-object for a bad body, and a missing "user_id"
        // reads as null; both end in the default id.
        if (Json sent = Json::parse(request.body, nullptr, false); sent.is_object() && sent["user_id"].is_string())
            id = sent["user_id"].get<std::string>();
        if (id.empty()) id = DEFAULT_USER_ID;
        response.body = Envelope({{"user_id", id}, {"name", "Player"}, {"avatar", 0}}).dump();
    } else if (request.url.find("/leaderboard/list") != std::string::npos) {
        response.body = Envelope(Board(QueryValue(request.url, "order_by"))).dump();
    } else {
        response.body = Envelope(nullptr).dump();
    }
    return response;
}

std::shared_ptr<Task<LeaderboardServer::Response>> DesktopLeaderboardServer::Send(Request request) {
    engine::Log::Info("[leaderboard stand-in] " + request.method + " " + request.url);
    auto task = Task<Response>::Make();
    Response response = Answer(request);
    // The response is already fixed here, so settings changed before the timer fires do not affect
    // it; the capture keeps the task alive.
    StandInTimer::Post([task, response]() { task->SetResult(response); });
    return task;
}

}  // namespace sdk
