/*
 * Asks the Android review service for a review flow and then launches it, as two tasks that a
 * coroutine polls once per frame. An error in either step ends in the same fallback, which opens
 * the store page in its place. Success is logged and sent to tracking.
 */
#include "game/services/InAppReviewManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "game/services/TrackingManager.h"
#include "sdk/android/ReviewService.h"
#include "sdk/android/UrlOpener.h"

namespace game {

namespace {
using Review = sdk::ReviewService;

// Folds a missing task, a failed task and a finished task into one error code. Result() is read
// only after IsSucceeded, so callers can pass a null or failed task and get InvalidRequest.
Review::ErrorCode ErrorOf(const std::shared_ptr<sdk::Task<Review::Result>>& task) {
    if (!task || !task->IsSucceeded()) return Review::ErrorCode::InvalidRequest;
    return task->Result().error;
}
}  // namespace

void InAppReviewManager::Fields(engine::FieldVisitor& visitor) { visitor.Field("m_storePageUrl", m_storePageUrl); }

void InAppReviewManager::Awake() {
    engine::Engine::DontDestroyOnLoad(gameObject());
    instance = this;
}

void InAppReviewManager::OnDestroy() {
    // Clears the shared reference only if it still points here; a newer instance that replaced it
    // in Awake stays reachable.
    if (instance == this) instance.Reset();
}

void InAppReviewManager::Rate() { StartCoroutine(IRate()); }

void InAppReviewManager::DirectlyOpen() { sdk::UrlOpener::Get().OpenUrl(m_storePageUrl + engine::Device::packageName); }

engine::Routine InAppReviewManager::IRate() {
    std::shared_ptr<sdk::Task<Review::Result>> request = Review::Get().RequestReviewFlow();
    // Polled by hand: a wait predicate that owns a task would be destroyed twice by g++ 12's
    // coroutine code.
    while (request && !request->IsCompleted()) co_await engine::NextFrame();
    Review::ErrorCode error = ErrorOf(request);
    // The launch needs the reviewInfo from the first result, so it is reached only when the
    // request gave NoError. Its own outcome then replaces error, and the check below covers both
    // steps.
    if (error == Review::ErrorCode::NoError) {
        std::shared_ptr<sdk::Task<Review::Result>> launch =
            Review::Get().LaunchReviewFlow(request->Result().reviewInfo);
        while (launch && !launch->IsCompleted()) co_await engine::NextFrame();
        error = ErrorOf(launch);
    }
    if (error != Review::ErrorCode::NoError) {
        DirectlyOpen();
        engine::Log::Info(std::string("InAppReviewManager - Android review fail:") + Review::ErrorName(error));
        co_return;
    }
    engine::Log::Info("InAppReviewManager - Android review success");
    TrackingManager::ButtonImpression("IMPRESSION_IN_APP_REVIEW");
}

}  // namespace game
