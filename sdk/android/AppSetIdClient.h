#pragma once

#include <memory>
#include <string>

#include "sdk/Task.h"

namespace sdk {

/// Google Play services' App Set ID client.
class AppSetIdClient {
public:
    virtual ~AppSetIdClient() = default;

    /// Asks for the App Set ID. Returns the task that ends with it (on the main thread), or null
    /// with `error` set when no request could be made (no activity, no Play services).
    virtual std::shared_ptr<Task<std::string>> GetAppSetIdInfo(std::string& error) = 0;

    /// The client in use; the desktop stand-in unless Set() gave another.
    static AppSetIdClient& Get();
    static void Set(std::shared_ptr<AppSetIdClient> service);
};

}  // namespace sdk
