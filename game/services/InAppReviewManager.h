#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Runs Google Play's in-app review flow, falling back to the app's store page on any error.
/// Kept across scenes; the home screen reaches it through `instance`.
class InAppReviewManager : public engine::Behaviour {
    ENGINE_COMPONENT(InAppReviewManager)

    /// The store's web page of an app, before its bundle identifier (a build setting).
    static constexpr const char* DEFAULT_STORE_PAGE = "https://play.google.com/store/apps/details?id=";

    /// The last instance made.
    static inline engine::Ref<InAppReviewManager> instance;

    /// The store page address before the bundle identifier.
    std::string m_storePageUrl = DEFAULT_STORE_PAGE;

    /// Requests and launches the review flow; on success reports "IMPRESSION_BTN_IMPRESSION_IN_APP_REVIEW".
    void Rate();
    /// Opens the app's page on the store's web site.
    void DirectlyOpen();

    void Fields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine IRate();
};

}  // namespace game
