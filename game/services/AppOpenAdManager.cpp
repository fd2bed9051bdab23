/*
 * Runs the consent step at start-up: a request for consent information leads to the form, and the
 * form's outcome goes to the stored setting and to SystemVariable::adConsented. A timeout runs
 * beside this chain, and whichever ends first sets appOpenDisplayed, which the start-up hub reads
 * through SystemController::consentEnded. An answer that comes after the timeout is still
 * recorded, because the callbacks do not look at that flag.
 */
#include "game/services/AppOpenAdManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/frame/SystemController.h"
#include "game/frame/SystemVariable.h"
#include "game/services/AdsManager.h"
#include "sdk/ads/ConsentService.h"

namespace game {

namespace {
// An error with an empty message still yields a value, so the handlers take it for an error.
std::optional<std::string> MessageOf(const std::optional<sdk::ConsentService::FormError>& error) {
    if (!error) return std::nullopt;
    return error->message;
}

// Until Awake has set an instance this answers false, so loading keeps waiting.
bool ConsentEnded() {
    const AppOpenAdManager* consent = AppOpenAdManager::instance.Get();
    return consent && consent->appOpenDisplayed;
}

// The loading scene (in the frame, below) asks the start-up hub whether consent is over.
const bool s_hooked = (SystemController::consentEnded = &ConsentEnded, true);
}  // namespace

bool AppOpenAdManager::userConsentStatus() { return engine::SettingsStore::GetInt(USER_CONSENT_STATUS, 0) == 1; }

void AppOpenAdManager::SetUserConsentStatus(int status) {
    engine::SettingsStore::SetInt(USER_CONSENT_STATUS, status);
    engine::SettingsStore::Save();
}

void AppOpenAdManager::Awake() {
    // A flag already set in this run stays set even when the stored status is 0.
    SystemVariable::adConsented = userConsentStatus() || SystemVariable::adConsented;
    engine::Engine::DontDestroyOnLoad(gameObject());
    instance = this;
    SystemController::initAppOpenEvent.Add(this, &AppOpenAdManager::OnInit);
    SystemController::loadingCompleteEvent.Add(this, &AppOpenAdManager::OnLoadingComplete);
}

void AppOpenAdManager::OnDestroy() {
    // A newer instance may have taken the reference in its Awake; it must keep it.
    if (instance == this) instance.Reset();
}

void AppOpenAdManager::OnLoadingComplete() { showFirstOpen = true; }

void AppOpenAdManager::OnInit() {
    int step = ++m_step;
    // Started before the request, so a service that never answers cannot hold up loading.
    StartCoroutine(IConsentTimeout(step));
    engine::Ref<AppOpenAdManager> self(this);
    sdk::ConsentService::Get().RequestConsentInfoUpdate([self, step](const auto& error) {
        if (AppOpenAdManager* manager = self.Get()) manager->OnConsentInfoUpdated(step, MessageOf(error));
    });
}

void AppOpenAdManager::OnConsentInfoUpdated(int step, const Error& error) {
    if (error) {
        engine::Log::Warning("UMP consent info update failed: " + *error);
        // The step ends without touching the stored status, so an earlier answer stays in force.
        Finish(step);
        return;
    }
    engine::Ref<AppOpenAdManager> self(this);
    sdk::ConsentService::Get().LoadAndShowConsentFormIfRequired([self, step](const auto& formError) {
        if (AppOpenAdManager* manager = self.Get()) manager->OnConsentFormDone(step, MessageOf(formError));
    });
}

void AppOpenAdManager::OnConsentFormDone(int step, const Error& error) {
    if (error) {
        engine::Log::Warning("UMP consent form failed: " + *error);
    } else if (sdk::ConsentService::Get().CanRequestAds()) {
        SystemVariable::adConsented = true;
        // Skips the write when 1 is already stored.
        if (!userConsentStatus()) SetUserConsentStatus(1);
    } else if (userConsentStatus() || SystemVariable::adConsented) {
        // The user refused or withdrew consent given in an earlier run: the stored status no
        // longer speaks for them, and the ad service must not go on believing it does.
        SystemVariable::adConsented = false;
        SetUserConsentStatus(0);
        // Told last, when the flag and the stored status already hold the refusal.
        if (AdsManager* ads = AdsManager::api.Get()) ads->OnConsentWithdrawn();
    }
    Finish(step);
}

void AppOpenAdManager::Finish(int) { appOpenDisplayed = true; }

engine::Routine AppOpenAdManager::IConsentTimeout(int step) {
    co_await engine::WaitRealSeconds(CONSENT_TIMEOUT);
    // A wait left from an earlier OnInit does nothing: after two calls m_step is 2, so the wait
    // holding step 1 leaves the timeout to the second.
    if (step == m_step && !appOpenDisplayed) {
        engine::Log::Warning("UMP consent did not answer in time; going on without it");
        appOpenDisplayed = true;
    }
}

}  // namespace game
