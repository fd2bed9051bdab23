#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sdk {

/// Opens a web page or a store page in the system's browser or store app.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    virtual void OpenUrl(const std::string& url) = 0;

    /// The service in use; the desktop stand-in unless Set() gave another.
    static UrlOpener& Get();
    static void Set(std::shared_ptr<UrlOpener> service);
};

}  // namespace sdk
