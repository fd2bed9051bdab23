/*
 * Holds the single review service, with the desktop one as fallback, and turns error codes into
 * text.
 */
#include "sdk/android/ReviewService.h"

#include "sdk/android/DesktopReviewService.h"

namespace sdk {

namespace {
std::shared_ptr<ReviewService>& Slot() {
    static std::shared_ptr<ReviewService> instance;
    return instance;
}
}  // namespace

ReviewService& ReviewService::Get() {
    // Creation waits for the first Get() on an empty slot, so a service given to Set() beforehand
    // means no desktop one is built.
    if (!Slot()) Slot() = std::make_shared<DesktopReviewService>();
    return *Slot();
}

void ReviewService::Set(std::shared_ptr<ReviewService> service) { Slot() = std::move(service); }

}  // namespace sdk

namespace sdk {

const char* ReviewService::ErrorName(ErrorCode code) {
    switch (code) {
        case ErrorCode::NoError:
            return "NoError";
        case ErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ErrorCode::ErrorRequestingFlow:
            return "ErrorRequestingFlow";
        case ErrorCode::ErrorLaunchingFlow:
            return "ErrorLaunchingFlow";
        case ErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ErrorCode::InvalidReviewInfo:
            return "InvalidReviewInfo";
    }
    // Reached only by a value outside the enumerators, such as 6 cast to ErrorCode; the named ones
    // run from 0 to 5.
    return "InvalidRequest";
}

}  // namespace sdk
