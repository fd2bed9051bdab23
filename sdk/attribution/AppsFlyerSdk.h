#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Event.h"

namespace sdk {

/// The attribution service: started once with its developer key and app id, it reports the
/// install's conversion data, takes in-app events and ad revenue, and names the install by its
/// own id. Conversion callbacks are raised on the main thread.
class AppsFlyerSdk {
public:
    /// One ad revenue report.
    struct AdRevenue {
        std::string monetizationNetwork;
        /// The mediation network's name ("applovinmax").
        std::string mediationNetwork;
        std::string currency;
        double revenue = 0.0;
        std::map<std::string, std::string> additionalParameters;
    };

    virtual ~AppsFlyerSdk() = default;

    /// Conversion data as JSON text / an error text / app-open attribution data / an error text.
    engine::Event<const std::string&> onConversionDataSuccess;
    engine::Event<const std::string&> onConversionDataFail;
    engine::Event<const std::string&> onAppOpenAttribution;
    engine::Event<const std::string&> onAppOpenAttributionFailure;

    /// The service's host name with its prefix.
    virtual void SetHost(const std::string& hostPrefix, const std::string& hostName) = 0;
    virtual void SetIsDebug(bool debug) = 0;
    /// Initialises with the developer key and app id; with `conversionListener` the
    /// conversion events above are raised.
    virtual void InitSdk(const std::string& devKey, const std::string& appId, bool conversionListener) = 0;
    virtual void StartSdk() = 0;
    /// The service's id for this install (an identifier: never for the release log).
    virtual std::string GetAppsFlyerId() const = 0;
    /// Sends an in-app event with text values.
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
    /// The service's own log call.
    virtual void Log(const std::string& method, const std::string& text) = 0;
    /// Tells the attribution-cost package beside the service that the analytics service is up.
    virtual void NotifyFirebaseInitialized() = 0;

    /// Parses the text of a callback into a map (a JSON object); null when it is not one.
    static nlohmann::ordered_json CallbackStringToDictionary(const std::string& text);

    /// The service in use; the desktop stand-in unless Set() gave another.
    static AppsFlyerSdk& Get();
    static void Set(std::shared_ptr<AppsFlyerSdk> sdk);
};

}  // namespace sdk
