#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace sdk {

/// The cloud messaging part of the service: the registration token and incoming messages,
/// raised on the main thread once the game registered for them.
class FirebaseMessaging {
public:
    virtual ~FirebaseMessaging() = default;

    /// A new registration token (an identifier: never for the release log).
    engine::Event<const std::string&> onTokenReceived;
    /// A message arrived; the argument is its sender.
    engine::Event<const std::string&> onMessageReceived;

    /// Starts delivering tokens and messages to the handlers added so far and later.
    virtual void Register() = 0;

    /// The service in use; the desktop stand-in unless Set() gave another.
    static FirebaseMessaging& Get();
    static void Set(std::shared_ptr<FirebaseMessaging> messaging);
};

}  // namespace sdk
