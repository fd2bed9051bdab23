/*
 * Holds the single notification service shared by the program and builds the desktop one when it
 * is first needed.
 */
#include "sdk/android/NotificationService.h"

#include "sdk/android/DesktopNotificationService.h"

namespace sdk {

namespace {
std::shared_ptr<NotificationService>& Slot() {
    static std::shared_ptr<NotificationService> instance;
    return instance;
}
}  // namespace

NotificationService& NotificationService::Get() {
    if (!Slot()) Slot() = std::make_shared<DesktopNotificationService>();
    return *Slot();
}

// Passing null empties the slot, and the next Get() builds a fresh desktop service.
void NotificationService::Set(std::shared_ptr<NotificationService> service) { Slot() = std::move(service); }

}  // namespace sdk
