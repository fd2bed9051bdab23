#include "sdk/android/DesktopReviewService.h"

#include "engine/platform/Log.h"
#include "sdk/StandInSettings.h"
#include "sdk/StandInTimer.h"

namespace sdk {

namespace {
std::shared_ptr<Task<ReviewService::Result>> Answer(ReviewService::ErrorCode error) {
    auto task = Task<ReviewService::Result>::Make();
    // The callback holds its own reference, so the task can still be ended if the caller drops it.
    // The review information is 1 on failure too, so check the error first.
    StandInTimer::Post([task, error]() { task->SetResult(ReviewService::Result{error, 1}); });
    return task;
}
}  // namespace

std::shared_ptr<Task<ReviewService::Result>> DesktopReviewService::RequestReviewFlow() {
    bool fails = StandInSettings::Current().review == StandInSettings::ReviewAnswer::RequestFails;
    return Answer(fails ? ErrorCode::ErrorRequestingFlow : ErrorCode::NoError);
}

std::shared_ptr<Task<ReviewService::Result>> DesktopReviewService::LaunchReviewFlow(int) {
    bool fails = StandInSettings::Current().review == StandInSettings::ReviewAnswer::LaunchFails;
    if (!fails) engine::Log::Info("[review stand-in] in-app review shown");
    return Answer(fails ? ErrorCode::ErrorLaunchingFlow : ErrorCode::NoError);
}

}  // namespace sdk
