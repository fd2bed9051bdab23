/*
 * Stores what the code under test passes to the attribution service, so a test can compare it
 * afterwards. Settings keep their latest value, while events, revenues, logs and hosts pile up in
 * call order.
 */
#pragma once

#include <utility>
#include <vector>

#include "sdk/attribution/AppsFlyerSdk.h"

namespace sdk {

/// The attribution service for tests: records every call; conversion callbacks are raised by
/// the test through the public events.
class RecordingAppsFlyerSdk : public AppsFlyerSdk {
public:
    void SetHost(const std::string& prefix, const std::string& name) override { hosts.emplace_back(prefix, name); }
    void SetIsDebug(bool value) override { debug = value; }
    void InitSdk(const std::string& key, const std::string& app, bool listener) override {
        devKey = key;
        appId = app;
        conversionListener = listener;
        // Only InitSdk() and StartSdk() write to `calls`, so a correct start reads {"InitSdk",
        // "StartSdk"}. Other methods leave their trace in their own fields.
        calls.push_back("InitSdk");
    }
    // No conversion event follows a start, whatever `conversionListener` holds; the test invokes
    // the event itself.
    void StartSdk() override { calls.push_back("StartSdk"); }
    std::string GetAppsFlyerId() const override { return appsFlyerId; }
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        events.emplace_back(name, values);
    }
    void LogAdRevenue(const AdRevenue& revenue) override { revenues.push_back(revenue); }
    void Log(const std::string& method, const std::string& text) override { logs.emplace_back(method, text); }
    void NotifyFirebaseInitialized() override { ++firebaseNotices; }

    std::vector<std::pair<std::string, std::string>> hosts;
    bool debug = false;
    std::string devKey;
    std::string appId;
    bool conversionListener = false;
    std::vector<std::string> calls;
    // A fixed, non-empty default; a test may overwrite it before the code asks for the id.
    std::string appsFlyerId = "af-test-id";
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
    std::vector<AdRevenue> revenues;
    std::vector<std::pair<std::string, std::string>> logs;
    int firebaseNotices = 0;
};

}  // namespace sdk
