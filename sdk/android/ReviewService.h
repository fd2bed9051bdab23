#pragma once

#include <memory>

#include "sdk/Task.h"

namespace sdk {

/// Google Play's in-app review: request the flow, then launch it with the information the
/// request returned. Both steps end on the main thread with an error code.
class ReviewService {
public:
    enum class ErrorCode {
        NoError,
        PlayStoreNotFound,
        ErrorRequestingFlow,
        ErrorLaunchingFlow,
        InvalidRequest,
        InvalidReviewInfo
    };
    /// The answer to a request: an error code and, without error, the review information.
    struct Result {
        ErrorCode error = ErrorCode::NoError;
        int reviewInfo = 0;
    };

    virtual ~ReviewService() = default;

    virtual std::shared_ptr<Task<Result>> RequestReviewFlow() = 0;
    virtual std::shared_ptr<Task<Result>> LaunchReviewFlow(int reviewInfo) = 0;

    /// The error code's name ("ErrorRequestingFlow", ...).
    static const char* ErrorName(ErrorCode code);

    /// The service in use; the desktop stand-in unless Set() gave another.
    static ReviewService& Get();
    static void Set(std::shared_ptr<ReviewService> service);
};

}  // namespace sdk
