#pragma once

#include <vector>

#include "sdk/android/ReviewService.h"

namespace sdk {

/// The review flow for tests: both steps hand out running tasks the test ends.
class RecordingReviewService : public ReviewService {
public:
    std::shared_ptr<Task<Result>> RequestReviewFlow() override {
        requests.push_back(Task<Result>::Make());
        return requests.back();
    }
    std::shared_ptr<Task<Result>> LaunchReviewFlow(int reviewInfo) override {
        launchedWith.push_back(reviewInfo);
        launches.push_back(Task<Result>::Make());
        return launches.back();
    }

    std::vector<std::shared_ptr<Task<Result>>> requests;
    std::vector<std::shared_ptr<Task<Result>>> launches;
    std::vector<int> launchedWith;
};

}  // namespace sdk
