/*
 * Keeps a single app object for the whole program in a function-local static: the first Get() that
 * finds the slot empty builds the desktop app, and Set() swaps in another.
 */
#include "sdk/firebase/FirebaseApp.h"

#include "sdk/firebase/DesktopFirebaseApp.h"

namespace sdk {

namespace {
std::shared_ptr<FirebaseApp>& Slot() {
    static std::shared_ptr<FirebaseApp> instance;
    return instance;
}
}  // namespace

FirebaseApp& FirebaseApp::Get() {
    if (!Slot()) Slot() = std::make_shared<DesktopFirebaseApp>();
    return *Slot();
}

// A null empties the slot, so the next Get() builds a new desktop app. References from an earlier
// Get() last only while something still owns that object.
void FirebaseApp::Set(std::shared_ptr<FirebaseApp> app) { Slot() = std::move(app); }

const char* FirebaseApp::StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

}  // namespace sdk
