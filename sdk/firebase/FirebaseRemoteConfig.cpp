/*
 * Shares one configuration object, built on first use; Set() only swaps the pointer, so defaults
 * given to the earlier object are not passed on.
 */
#include "sdk/firebase/FirebaseRemoteConfig.h"

#include "sdk/firebase/DesktopFirebaseRemoteConfig.h"

namespace sdk {

namespace {
std::shared_ptr<FirebaseRemoteConfig>& Slot() {
    static std::shared_ptr<FirebaseRemoteConfig> instance;
    return instance;
}
}  // namespace

FirebaseRemoteConfig& FirebaseRemoteConfig::Get() {
    if (!Slot()) Slot() = std::make_shared<DesktopFirebaseRemoteConfig>();
    return *Slot();
}

void FirebaseRemoteConfig::Set(std::shared_ptr<FirebaseRemoteConfig> config) { Slot() = std::move(config); }

}  // namespace sdk
