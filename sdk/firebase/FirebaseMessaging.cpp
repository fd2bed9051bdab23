/*
 * Shares one messaging object, built on first use; handlers belong to that object's events, so
 * Set() does not move them to a replacement.
 */
#include "sdk/firebase/FirebaseMessaging.h"

#include "sdk/firebase/DesktopFirebaseMessaging.h"

namespace sdk {

namespace {
std::shared_ptr<FirebaseMessaging>& Slot() {
    static std::shared_ptr<FirebaseMessaging> instance;
    return instance;
}
}  // namespace

FirebaseMessaging& FirebaseMessaging::Get() {
    if (!Slot()) Slot() = std::make_shared<DesktopFirebaseMessaging>();
    return *Slot();
}

void FirebaseMessaging::Set(std::shared_ptr<FirebaseMessaging> messaging) { Slot() = std::move(messaging); }

}  // namespace sdk
