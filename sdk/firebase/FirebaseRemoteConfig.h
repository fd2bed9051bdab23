#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/firebase/RemoteConfigValue.h"

namespace sdk {

/// The remote configuration part of the service: defaults pushed by the game, a fetch of the
/// server's values, their activation, and the values by key. Completions run on the main
/// thread from a later frame.
class FirebaseRemoteConfig {
public:
    virtual ~FirebaseRemoteConfig() = default;

    /// The values used for keys the server does not hold (texts, as the service stores them).
    virtual void SetDefaults(const std::map<std::string, std::string>& defaults) = 0;
    /// Fetches the server's values; `done(true)` on success. Cache expiration in seconds
    /// (0: always ask the server).
    virtual void Fetch(double cacheExpirationSeconds, std::function<void(bool fetched)> done) = 0;
    /// Makes the last fetched values the active ones; `done(true)` when they changed.
    virtual void Activate(std::function<void(bool changed)> done) = 0;
    /// The active value of `key`, else its default, else an empty static value.
    virtual RemoteConfigValue GetValue(const std::string& key) const = 0;
    /// Every key with an active or default value.
    virtual std::vector<std::string> Keys() const = 0;

    /// The service in use; the desktop stand-in unless Set() gave another.
    static FirebaseRemoteConfig& Get();
    static void Set(std::shared_ptr<FirebaseRemoteConfig> config);
};

}  // namespace sdk
