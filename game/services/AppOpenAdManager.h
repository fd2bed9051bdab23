#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// The consent step of every start: asks the consent service for an update, shows the consent
/// form where it is required, records the answer, and always ends with appOpenDisplayed set,
/// which the loading scene waits for. Kept across scenes. Also carries the app-open ad
/// bookkeeping, which the game never starts.
class AppOpenAdManager : public engine::Behaviour {
    ENGINE_COMPONENT(AppOpenAdManager)

    /// Stored setting: 1 once the user's consent was obtained.
    static constexpr const char* USER_CONSENT_STATUS = "user_consent_status";
    /// Real seconds after which a consent step without an answer is given up (the game then
    /// goes on without new consent).
    static constexpr double CONSENT_TIMEOUT = 10.0;

    /// The last instance made.
    static inline engine::Ref<AppOpenAdManager> instance;

    /// The first-open step is over (on every path).
    bool appOpenDisplayed = false;
    /// The loading scene completed.
    bool showFirstOpen = false;
    bool configOpenApp = true;
    bool ConfigResumeApp = true;
    int tierIndex = 1;

    /// True when the stored consent status is 1.
    static bool userConsentStatus();
    /// Stores the consent status.
    static void SetUserConsentStatus(int status);

    /// Start-up hub handlers: the consent step, and the loading scene's completion.
    void OnInit();
    void OnLoadingComplete();

    void Awake() override;
    void OnDestroy() override;

private:
    using Error = std::optional<std::string>;

    void OnConsentInfoUpdated(int step, const Error& error);
    void OnConsentFormDone(int step, const Error& error);
    void Finish(int step);
    engine::Routine IConsentTimeout(int step);

    int m_step = 0;
};

}  // namespace game
