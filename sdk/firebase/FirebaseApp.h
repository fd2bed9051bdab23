#pragma once

#include <functional>
#include <memory>

namespace sdk {

/// The analytics / remote configuration / crash reporting / messaging service's app: the
/// dependency check that must pass before any of its parts is used.
class FirebaseApp {
public:
    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailableOther
    };

    virtual ~FirebaseApp() = default;

    /// Checks (and where it can, fixes) the service's dependencies; `done` runs on the main
    /// thread from a later frame.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;

    /// The service in use; the desktop stand-in unless Set() gave another.
    static FirebaseApp& Get();
    static void Set(std::shared_ptr<FirebaseApp> app);
    /// The status name for log lines ("Available", "UnavailableOther", ...).
    static const char* StatusName(DependencyStatus status);
};

}  // namespace sdk
