#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sdk {

/// The crash reporting part of the service: the user id crash reports carry, breadcrumb log
/// lines and reported exceptions. Main thread.
class FirebaseCrashlytics {
public:
    virtual ~FirebaseCrashlytics() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    /// A breadcrumb line sent with the next crash report.
    virtual void Log(const std::string& message) = 0;
    /// Reports a caught exception.
    virtual void RecordException(const std::string& message) = 0;

    /// The service in use; a recording desktop stand-in unless Set() gave another.
    static FirebaseCrashlytics& Get();
    static void Set(std::shared_ptr<FirebaseCrashlytics> crashlytics);
};

}  // namespace sdk
