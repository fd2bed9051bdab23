/*
 * Starts the attribution SDK and passes what it learns to analytics by two separate routes. Once
 * the SDK is started, a sequence waits for SystemController::firebaseReady and then hands the
 * install id and the App Set ID to TrackingManager. Conversion data comes by callback instead: it
 * is parsed, its "camp" value becomes a Firebase user property, and QELTAttribution copies the
 * campaign details to the QELT kit.
 */
#include "game/services/AppsflyerManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/analytics_kit/QELTTracking.h"
#include "game/frame/GameConstant.h"
#include "game/frame/ServiceHooks.h"
#include "game/frame/SystemController.h"
#include "game/services/AppSetIdProvider.h"
#include "game/services/TrackingManager.h"
#include "sdk/attribution/AppsFlyerSdk.h"

namespace game {

namespace {
sdk::AppsFlyerSdk& Sdk() { return sdk::AppsFlyerSdk::Get(); }

// Converts one JSON value, calling itself for list items and going through ToKitMap for objects,
// so nesting of any depth is kept. JSON null becomes a null kit value.
analytics::QELTValue ToKitValue(const nlohmann::ordered_json& value) {
    if (value.is_boolean()) return value.get<bool>();
    // Must come before the integer test, which is also true for unsigned numbers:
    // 18446744073709551615 read as int64_t would turn into -1.
    if (value.is_number_unsigned()) return value.get<uint64_t>();
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number_float()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_object()) return AppsflyerManager::ToKitMap(value);
    if (value.is_array()) {
        analytics::QELTList list;
        for (const auto& item : value) list.push_back(ToKitValue(item));
        return list;
    }
    return nullptr;
}
}  // namespace

void AppsflyerManager::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("devKey", devKey);
    visitor.Field("appID", appID);
    visitor.Field("UWPAppID", UWPAppID);
    visitor.Field("isDebug", isDebug);
    visitor.Field("getConversionData", getConversionData);
    visitor.Field("firebaseInit", firebaseInit);
    visitor.Field("m_host", m_host);
}

void AppsflyerManager::Awake() {
    engine::Engine::DontDestroyOnLoad(gameObject());
    SystemController::initAppsflyerEvent.Add(this, &AppsflyerManager::OnInit);
}

void AppsflyerManager::OnInit() {
    sdk::AppsFlyerSdk& sdk = Sdk();
    sdk.SetHost("", m_host);
    sdk.SetIsDebug(isDebug);
    if (getConversionData) {
        // Removing before adding keeps a single registration if OnInit runs again; otherwise each
        // conversion answer would be handled twice.
        sdk.onConversionDataSuccess.Remove(this, &AppsflyerManager::onConversionDataSuccess);
        sdk.onConversionDataSuccess.Add(this, &AppsflyerManager::onConversionDataSuccess);
        sdk.onConversionDataFail.Remove(this, &AppsflyerManager::onConversionDataFail);
        sdk.onConversionDataFail.Add(this, &AppsflyerManager::onConversionDataFail);
        sdk.onAppOpenAttribution.Remove(this, &AppsflyerManager::onAppOpenAttribution);
        sdk.onAppOpenAttribution.Add(this, &AppsflyerManager::onAppOpenAttribution);
        sdk.onAppOpenAttributionFailure.Remove(this, &AppsflyerManager::onAppOpenAttributionFailure);
        sdk.onAppOpenAttributionFailure.Add(this, &AppsflyerManager::onAppOpenAttributionFailure);
    }
    // Comes after the host, debug flag and handlers are set, so the SDK starts with them in place.
    sdk.InitSdk(devKey, appID, getConversionData);
    sdk.StartSdk();
    StartCoroutine(ISetAttributionUserProperties());
}

engine::Routine AppsflyerManager::ISetAttributionUserProperties() {
    // There is no time limit here: while firebaseReady stays false, neither id is passed on.
    co_await engine::WaitUntil([] { return SystemController::firebaseReady; });
    TrackingManager::SetAttributionId(Sdk().GetAppsFlyerId());
    // The callback also gets "" when the id is unavailable, and that is passed on as it is.
    AppSetIdProvider::GetVendorId([](const std::string& id) { TrackingManager::SetVendorId(id); });
}

void AppsflyerManager::onConversionDataSuccess(const std::string& conversionData) {
    Sdk().Log("didReceiveConversionData", conversionData);
    nlohmann::ordered_json data = sdk::AppsFlyerSdk::CallbackStringToDictionary(conversionData);
    // A missing key, a null value and data that is not an object all lead to "NONE". An empty
    // "camp" text counts as present and is sent as "".
    bool hasCamp = data.is_object() && data.contains("camp") && !data["camp"].is_null();
    ServiceHooks::AddFirebaseUserProperty(GameConstant::FIREBASE_PROPERTY_CAMP,
                                          hasCamp ? ValueText(data, "camp") : "NONE");
    QELTAttribution(data);
}

// Only logs, so user properties set earlier keep their values.
void AppsflyerManager::onConversionDataFail(const std::string& error) {
    Sdk().Log("didReceiveConversionDataWithError", error);
}

void AppsflyerManager::onAppOpenAttribution(const std::string& attributionData) {
    Sdk().Log("onAppOpenAttribution", attributionData);
    sdk::AppsFlyerSdk::CallbackStringToDictionary(attributionData);
}

void AppsflyerManager::onAppOpenAttributionFailure(const std::string& error) {
    Sdk().Log("onAppOpenAttributionFailure", error);
}

std::string AppsflyerManager::ValueText(const nlohmann::ordered_json& data, const std::string& key) {
    if (!data.is_object()) return "";
    auto it = data.find(key);
    if (it == data.end() || it->is_null()) return "";
    // Returned directly because dump() would put quotes around the text.
    if (it->is_string()) return it->get<std::string>();
    if (it->is_boolean()) return it->get<bool>() ? "True" : "False";
    // Numbers, lists and objects end up here: 12 gives "12", and a list gives its JSON text.
    return it->dump();
}

analytics::QELTMap AppsflyerManager::ToKitMap(const nlohmann::ordered_json& data) {
    analytics::QELTMap map;
    if (!data.is_object()) return map;
    for (const auto& [key, value] : data.items()) map.Set(key, ToKitValue(value));
    return map;
}

void AppsflyerManager::QELTAttribution(const nlohmann::ordered_json& data) {
    if (!data.is_object()) return;
    std::string mediaSource = ValueText(data, "media_source");
    // An empty text covers a missing key, a null and an empty value alike, so all three are
    // reported as "organic".
    analytics::QELTTracking::SetUserProperty("media_source", mediaSource.empty() ? "organic" : mediaSource);
    analytics::QELTTracking::SetUserProperty("campaign", ValueText(data, "campaign"));
    analytics::QELTTracking::SetUserProperty("af_status", ValueText(data, "af_status"));
    // ValueText turns a JSON true into "True", so the flag matches whether it arrives as a boolean
    // or as the text "True". The event carries the whole map, not just the three properties above.
    if (ValueText(data, "is_first_launch") == "True")
        analytics::QELTTracking::LogEvent("af_attribution", ToKitMap(data));
}

}  // namespace game
