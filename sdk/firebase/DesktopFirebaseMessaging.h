#pragma once

#include "sdk/firebase/FirebaseMessaging.h"

namespace sdk {

/// Messaging on a desktop: after Register the token of StandInSettings::pushToken arrives on the
/// next frame (once per run); no message ever comes. Tests raise the events themselves.
class DesktopFirebaseMessaging : public FirebaseMessaging,
                                 public std::enable_shared_from_this<DesktopFirebaseMessaging> {
public:
    void Register() override;

private:
    bool m_registered = false;
};

}  // namespace sdk
