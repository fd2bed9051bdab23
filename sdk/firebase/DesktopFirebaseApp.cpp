/*
 * Reports whether the service's dependencies are usable, as the settings say at the call.
 */
#include "sdk/firebase/DesktopFirebaseApp.h"

#include "sdk/StandInSettings.h"
#include "sdk/StandInTimer.h"

namespace sdk {

void DesktopFirebaseApp::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    DependencyStatus status =
        StandInSettings::Current().firebaseAvailable ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    // Posted rather than called directly, so `done` never runs inside the caller's own call.
    StandInTimer::Post([done, status]() {
        if (done) done(status);
    });
}

}  // namespace sdk
