/*
 * Sends each call to its replaceable hook when one is set and to a built-in fallback when not. The
 * emptiness test comes first because calling an empty std::function throws.
 */
#include "game/frame/ServiceHooks.h"

#include "engine/platform/Log.h"
#include "game/analytics_kit/QELTTracking.h"
#include "sdk/firebase/FirebaseAnalytics.h"

namespace game {

void ServiceHooks::ShowNotice(const std::string& message) {
    if (showNotice) {
        showNotice(message);
    } else {
        engine::Log::Info("Notice: " + message);
    }
}

void ServiceHooks::AddFirebaseUserProperty(const std::string& name, const std::string& value) {
    if (addFirebaseUserProperty) {
        addFirebaseUserProperty(name, value);
        // The hook replaces both direct sends below; without this return the property would also
        // be set here.
        return;
    }
    analytics::QELTTracking::SetUserProperty(name, value);
    sdk::FirebaseAnalytics::Get().SetUserProperty(name, value);
}

bool ServiceHooks::ShowAdBanner() { return showAdBanner ? showAdBanner() : true; }

void ServiceHooks::Reset() {
    showNotice = nullptr;
    addFirebaseUserProperty = nullptr;
    showAdBanner = nullptr;
}

}  // namespace game
