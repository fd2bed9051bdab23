/*
 * Holds the single analytics service and builds the desktop one when none was set.
 */
#include "sdk/firebase/FirebaseAnalytics.h"

#include "sdk/firebase/DesktopFirebaseAnalytics.h"

namespace sdk {

namespace {
std::shared_ptr<FirebaseAnalytics>& Slot() {
    static std::shared_ptr<FirebaseAnalytics> instance;
    return instance;
}
}  // namespace

FirebaseAnalytics& FirebaseAnalytics::Get() {
    // Each call checks the slot again, so a replacement by Set() takes effect from the next Get().
    if (!Slot()) Slot() = std::make_shared<DesktopFirebaseAnalytics>();
    return *Slot();
}

void FirebaseAnalytics::Set(std::shared_ptr<FirebaseAnalytics> analytics) { Slot() = std::move(analytics); }

}  // namespace sdk
