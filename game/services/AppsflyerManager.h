#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/analytics_kit/QELTMap.h"

namespace game {

/// Starts the attribution service on the start-up hub's attribution step, copies what it says
/// about the install (media source, campaign, organic or not) into the analytics user
/// properties, and hands the service's install id and the App Set ID to the catalogue. Kept
/// across scenes.
class AppsflyerManager : public engine::Behaviour {
    ENGINE_COMPONENT(AppsflyerManager)

    /// The attribution service's default host (a build setting).
    static constexpr const char* DEFAULT_HOST = "appsflyersdk.com";

    /// The service's developer key (a build setting, empty by default, never logged).
    std::string devKey;
    /// The app's id at the attribution service (empty by default).
    std::string appID;
    /// The app's id for the Windows store build (a build setting no platform here reads).
    std::string UWPAppID;
    /// SDK debug logging.
    bool isDebug = false;
    /// Receive the conversion-data callbacks.
    bool getConversionData = true;
    /// Wait for the analytics service before starting (a build setting nothing reads here).
    bool firebaseInit = false;
    /// The attribution service's host name (no scheme or path).
    std::string m_host = DEFAULT_HOST;

    /// Start-up hub handler: sets up and starts the service, then the user-property sequence.
    void OnInit();

    /// Conversion callbacks of the service.
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

    /// Copies the attribution into the analytics kit: "media_source" ("organic" when empty),
    /// "campaign", "af_status", and the event "af_attribution" on the first launch.
    static void QELTAttribution(const nlohmann::ordered_json& data);
    /// A conversion value's text form: texts as they are, booleans "True" / "False", numbers
    /// in their JSON form, "" for a missing key or a null value.
    static std::string ValueText(const nlohmann::ordered_json& data, const std::string& key);
    /// The conversion map as kit values.
    static analytics::QELTMap ToKitMap(const nlohmann::ordered_json& data);

    void Fields(engine::FieldVisitor& visitor) override;
    void Awake() override;

private:
    engine::Routine ISetAttributionUserProperties();
};

}  // namespace game
