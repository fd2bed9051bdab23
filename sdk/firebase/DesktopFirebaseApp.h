#pragma once

#include "sdk/firebase/FirebaseApp.h"

namespace sdk {

/// The desktop app: its dependencies are available unless StandInSettings::firebaseAvailable
/// is off; the answer comes on the next frame.
class DesktopFirebaseApp : public FirebaseApp {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
};

}  // namespace sdk
