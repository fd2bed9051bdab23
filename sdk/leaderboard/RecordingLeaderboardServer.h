#pragma once

#include <memory>
#include <vector>

#include "sdk/leaderboard/LeaderboardServer.h"

namespace sdk {

/// A leaderboard server for tests: records every request and answers only when told.
class RecordingLeaderboardServer final : public LeaderboardServer {
public:
    struct Sent {
        Request request;
        std::shared_ptr<Task<Response>> task;
    };

    std::shared_ptr<Task<Response>> Send(Request request) override {
        auto task = Task<Response>::Make();
        sent.push_back({std::move(request), task});
        return task;
    }

    /// Answers the oldest request not answered yet; false when none waits.
    bool AnswerNext(int status, std::string body, std::string error = "") {
        for (Sent& s : sent) {
            if (s.task->IsCompleted()) continue;
            s.task->SetResult(Response{status, std::move(body), std::move(error)});
            return true;
        }
        return false;
    }

    std::vector<Sent> sent;
};

}  // namespace sdk
