#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sdk {

/// The consent service for ads (a consent form shown where the law asks for one). Completions
/// run on the main thread, from a later frame.
class ConsentService {
public:
    struct FormError {
        int code = 0;
        std::string message;
    };
    /// Called once with no error, or with the error that ended the step.
    using Completion = std::function<void(const std::optional<FormError>& error)>;

    virtual ~ConsentService() = default;

    /// Asks for an update of the consent information (default request parameters).
    virtual void RequestConsentInfoUpdate(Completion done) = 0;
    /// Loads and shows the consent form when the service requires one, and completes when the
    /// user dismissed it (at once when no form is required).
    virtual void LoadAndShowConsentFormIfRequired(Completion done) = 0;
    /// Whether ads may be requested with the consent known now.
    virtual bool CanRequestAds() const = 0;

    /// The service in use; the desktop stand-in unless Set() gave another.
    static ConsentService& Get();
    static void Set(std::shared_ptr<ConsentService> service);
};

}  // namespace sdk
