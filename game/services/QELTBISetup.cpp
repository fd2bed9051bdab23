/*
 * Collects the analytics settings and the user id and hands them to the kit in one Configure call.
 */
#include "game/services/QELTBISetup.h"

#include <cstdlib>

#include "engine/platform/Guid.h"
#include "engine/platform/SettingsStore.h"
#include "game/analytics_kit/QELTOptions.h"
#include "game/analytics_kit/QELTTracking.h"

namespace game {

namespace {
// A value set in code wins over the environment; getenv gives null for an unset variable, which
// becomes empty text here.
std::string SettingOr(const std::string& value, const char* environment) {
    if (!value.empty()) return value;
    const char* fromEnvironment = std::getenv(environment);
    return fromEnvironment ? fromEnvironment : "";
}
}  // namespace

std::string QELTBISetup::EnsureUserId() {
    std::string userId = engine::SettingsStore::GetString(PREF_FIREBASE_UID, "");
    if (userId.empty()) {
        userId = engine::Guid::NewString();
        engine::SettingsStore::SetString(PREF_FIREBASE_UID, userId);
        // Saved at once, so that the next start finds the same id instead of making another.
        engine::SettingsStore::Save();
    }
    return userId;
}

void QELTBISetup::Init() {
    analytics::QELTOptions options;
    options.UserId = EnsureUserId();
    analytics::QELTTracking::Configure(SettingOr(serverUrl, SERVER_URL_ENV), SettingOr(apiKey, API_KEY_ENV), options);
}

}  // namespace game
