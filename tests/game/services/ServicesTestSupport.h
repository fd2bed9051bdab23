/*
 * Gives the service tests a shared fixture that puts recording objects in place of the platform
 * and SDK services and feeds the analytics code from a settable progress source. Tests act on the
 * game's services, step frames or call Drain, and then read the recorders or the analytics kit's
 * queue. The Describe overloads turn recorded events into short text, so whole event lists can be
 * compared as strings.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"
#include "game/analytics_kit/QELTTracking.h"
#include "game/analytics_kit/TrackingImpl.h"
#include "game/frame/ServiceHooks.h"
#include "game/frame/SystemController.h"
#include "game/frame/SystemVariable.h"
#include "game/services/TrackingManager.h"
#include "game/services/TrackingProgress.h"
#include "sdk/StandInSettings.h"
#include "sdk/ads/RecordingConsentService.h"
#include "sdk/ads/RecordingMediationSdk.h"
#include "sdk/android/RecordingAppSetIdClient.h"
#include "sdk/android/RecordingNotificationService.h"
#include "sdk/android/RecordingReviewService.h"
#include "sdk/android/RecordingUrlOpener.h"
#include "sdk/attribution/RecordingAppsFlyerSdk.h"
#include "sdk/firebase/RecordingFirebaseAnalytics.h"
#include "support/KitTestHost.h"

namespace services_test {

using game::analytics::QELTMap;
using game::analytics::QELTValue;

/// Progress values the catalogue reads, set by each test.
struct FakeProgress : game::TrackingProgress {
    int loginIndex = 3;
    int mapLevel = 7;
    game::ModeType mode = game::ModeType::Normal;
    int world = 1;
    int room = 3;
    int wave = 0;
    int maxWave = 0;
    int levelCoin = 0;
    // Empty until a test sets it, which lets a test tell "no stars reported" from a count of 0.
    std::optional<int> stars;
    std::string level = "forest-1";
    // Counts the calls to GetLoginIndex, so a test can check how often the value is read and not
    // just what it was.
    int loginReads = 0;

    int GetLoginIndex() override {
        ++loginReads;
        return loginIndex;
    }
    int GetMapLevel() override { return mapLevel; }
    game::ModeType ModePlaying() override { return mode; }
    int AutoFireWorldIndex() override { return world; }
    int AutoFireLevelIndex() override { return room; }
    int WaveChallenge() override { return wave; }
    int MaxWaveChallenge() override { return maxWave; }
    int LevelCoin() override { return levelCoin; }
    std::optional<int> ChallengeStars() override { return stars; }
    std::string LevelName() override { return level; }
    std::array<int, 3> TeamSkins() override { return {5, 6, 7}; }
    std::array<int, 3> TeamWeapons() override { return {1, 2, 3}; }
};

/// "name" or "name(key=kind:value, ...)" with kinds s (text), i (integer), d (double).
inline std::string Describe(const sdk::RecordingFirebaseAnalytics::Logged& event) {
    // The flag decides, not the size of the list: an event logged with an empty parameter list
    // prints as "name()", one logged without parameters as "name".
    if (!event.hasParameters) return event.name;
    std::string text = event.name + "(";
    for (size_t i = 0; i < event.parameters.size(); ++i) {
        const auto& p = event.parameters[i];
        if (i) text += ", ";
        text += p.name + "=";
        // A variant holds one alternative at a time, so at most one of these three checks adds
        // text. The kind prefix keeps the integer 2 ("i:2") apart from the double 2.0 ("d:2").
        if (auto* s = std::get_if<std::string>(&p.value)) text += "s:" + *s;
        if (auto* n = std::get_if<int64_t>(&p.value)) text += "i:" + std::to_string(*n);
        if (auto* d = std::get_if<double>(&p.value)) {
            char buffer[40];
            // %g keeps six significant digits and drops trailing zeros: 0.50 prints as d:0.5 and
            // 1234567.0 as d:1.23457e+06. Expected strings must use that form.
            std::snprintf(buffer, sizeof buffer, "d:%g", *d);
            text += buffer;
        }
    }
    return text + ")";
}

// The same notation for the kit's own maps, with two additions: booleans print as b:true or
// b:false, and a value of any other kind prints as "?". An empty map gives the bare name, since a
// map carries no separate flag for having parameters.
inline std::string Describe(const std::string& name, const QELTMap& params) {
    if (params.Empty()) return name;
    std::string text = name + "(";
    bool first = true;
    for (const auto& [key, value] : params) {
        if (!first) text += ", ";
        first = false;
        text += key + "=";
        if (value.IsString())
            text += "s:" + value.AsString();
        else if (value.IsInt())
            text += "i:" + std::to_string(value.AsInt());
        else if (value.IsDouble()) {
            char buffer[40];
            std::snprintf(buffer, sizeof buffer, "d:%g", value.AsDouble());
            text += buffer;
        } else if (value.IsBool())
            text += std::string("b:") + (value.AsBool() ? "true" : "false");
        else
            text += "?";
    }
    return text + ")";
}

/// A headless engine, the real analytics kit on a temporary folder, recording services and a
/// fake progress source.
class ServicesTest : public ::testing::Test {
protected:
    // Runs after all members are built, so the recorders exist before they are installed. The
    // fixture keeps a shared pointer to each one, and tests use these to set up answers and
    // inspect calls.
    ServicesTest() {
        sdk::MediationSdk::Set(mediation);
        sdk::ConsentService::Set(consent);
        sdk::FirebaseAnalytics::Set(firebase);
        sdk::AppsFlyerSdk::Set(appsFlyer);
        sdk::AppSetIdClient::Set(appSetId);
        sdk::NotificationService::Set(notifications);
        sdk::ReviewService::Set(review);
        sdk::UrlOpener::Set(urls);

        game::TrackingProgress::Use(progress);
        // Both hooks capture this and write into the fixture's vectors. A test that needs the
        // default behaviour calls ServiceHooks::Reset first, after which these vectors no longer
        // fill.
        game::ServiceHooks::showNotice = [this](const std::string& message) { notices.push_back(message); };
        game::ServiceHooks::addFirebaseUserProperty = [this](const std::string& name, const std::string& value) {
            userProperties.emplace_back(name, value);
        };
    }

    /// The events the kit recorded, described.
    std::vector<std::string> KitEvents() const {
        std::vector<std::string> out;
        for (const auto& event : game::analytics::QELTTracking::Core()->Queue()) {
            // Each queued record must hold event_name and params, because the results of Find are
            // dereferenced directly.
            const QELTMap& record = event->AsMap();
            out.push_back(Describe(record.Find("event_name")->AsString(), record.Find("params")->AsMap()));
        }
        return out;
    }
    /// Kit event names only.
    std::vector<std::string> KitNames() const {
        // Reads the queue afresh on each call and removes nothing, so the difference in size
        // between two calls is the number of events added in between.
        std::vector<std::string> out;
        for (const auto& event : game::analytics::QELTTracking::Core()->Queue()) {
            out.push_back(event->AsMap().Find("event_name")->AsString());
        }
        return out;
    }
    /// Firebase events sent so far, described.
    std::vector<std::string> FirebaseEvents() const {
        std::vector<std::string> out;
        for (const auto& event : firebase->events) out.push_back(Describe(event));
        return out;
    }
    std::vector<std::string> AppsFlyerNames() const {
        std::vector<std::string> out;
        for (const auto& event : appsFlyer->events) out.push_back(event.first);
        return out;
    }
    /// Runs frames until both queues are empty.
    void Drain() {
        // The limit of 200 frames keeps a queue that never empties from hanging the test run.
        // Returning is therefore no proof that both queues are empty; the checks that follow have
        // to show it.
        for (int i = 0;
             i < 200 && (game::TrackingManager::FirebaseQueueSize() || game::TrackingManager::AppsFlyerQueueSize());
             ++i) {
            harness.Frames(1);
        }
    }
    std::string KitUserProperty(const std::string& name) const {
        // The map is held in a local variable because value points into it. A property that was
        // never set gives an empty string, the same as one set to empty text.
        QELTMap properties = game::analytics::QELTTracking::UserProps();
        const QELTValue* value = properties.Find(name);
        return value ? value->AsString() : "";
    }

    // Declared before the harness, so it already exists while the harness is built and is still
    // there when the harness is torn down.
    engine::LogCapture log;
    engine::Harness harness;
    std::shared_ptr<sdk::RecordingMediationSdk> mediation = std::make_shared<sdk::RecordingMediationSdk>();
    std::shared_ptr<sdk::RecordingConsentService> consent = std::make_shared<sdk::RecordingConsentService>();
    std::shared_ptr<sdk::RecordingFirebaseAnalytics> firebase = std::make_shared<sdk::RecordingFirebaseAnalytics>();
    std::shared_ptr<sdk::RecordingAppsFlyerSdk> appsFlyer = std::make_shared<sdk::RecordingAppsFlyerSdk>();
    std::shared_ptr<sdk::RecordingAppSetIdClient> appSetId = std::make_shared<sdk::RecordingAppSetIdClient>();
    std::shared_ptr<sdk::RecordingNotificationService> notifications =
        std::make_shared<sdk::RecordingNotificationService>();
    std::shared_ptr<sdk::RecordingReviewService> review = std::make_shared<sdk::RecordingReviewService>();
    std::shared_ptr<sdk::RecordingUrlOpener> urls = std::make_shared<sdk::RecordingUrlOpener>();
    std::shared_ptr<FakeProgress> progress = std::make_shared<FakeProgress>();
    std::vector<std::string> notices;
    // Name and value pairs in the order of the calls; setting the same property twice leaves two
    // entries.
    std::vector<std::pair<std::string, std::string>> userProperties;

private:
    // Declared last, so it is built after the recorders and destroyed before them.
    test_support::KitTestHost m_kit;
};

}  // namespace services_test
