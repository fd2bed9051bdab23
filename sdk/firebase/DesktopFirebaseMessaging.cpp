/*
 * Delivers the configured push token through the token event, once per object.
 */
#include "sdk/firebase/DesktopFirebaseMessaging.h"

#include "sdk/StandInSettings.h"
#include "sdk/StandInTimer.h"

namespace sdk {

void DesktopFirebaseMessaging::Register() {
    if (m_registered) return;
    m_registered = true;
    std::string token = StandInSettings::Current().pushToken;
    // The registered flag is already set here, so after an empty token a later Register() does not
    // try again.
    if (token.empty()) return;
    std::weak_ptr<DesktopFirebaseMessaging> self = weak_from_this();
    StandInTimer::Post([self, token]() {
        if (auto messaging = self.lock()) messaging->onTokenReceived.Invoke(token);
    });
}

}  // namespace sdk
