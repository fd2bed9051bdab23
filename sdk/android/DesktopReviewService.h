#pragma once

#include "sdk/android/ReviewService.h"

namespace sdk {

/// The review flow on a desktop: each step answers on the next frame as
/// StandInSettings::review says (a success, or a failed request or launch).
class DesktopReviewService : public ReviewService {
public:
    std::shared_ptr<Task<Result>> RequestReviewFlow() override;
    std::shared_ptr<Task<Result>> LaunchReviewFlow(int reviewInfo) override;
};

}  // namespace sdk
