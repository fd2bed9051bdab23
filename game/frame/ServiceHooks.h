#pragma once

#include <functional>
#include <string>

namespace game {

/// The few game-frame operations the services call that the frame does not offer yet, as
/// replaceable hooks. Each default does what the frame's operation does when nobody listens,
/// or the closest safe thing; the frame sets them once its own operations exist.
class ServiceHooks {
public:
    ServiceHooks() = delete;

    /// MainController::ShowNotice(message). Default: an information log line.
    static inline std::function<void(const std::string& message)> showNotice;
    /// RemoteConfig::AddFirebaseUserProperty(name, value). Default: sets the property on the
    /// analytics kit and on Firebase Analytics at once.
    static inline std::function<void(const std::string& name, const std::string& value)> addFirebaseUserProperty;
    /// RemoteConfig::showAdBanner. Default: true (the built-in value).
    static inline std::function<bool()> showAdBanner;

    static void ShowNotice(const std::string& message);
    static void AddFirebaseUserProperty(const std::string& name, const std::string& value);
    static bool ShowAdBanner();
    /// Back to the defaults.
    static void Reset();
};

}  // namespace game
