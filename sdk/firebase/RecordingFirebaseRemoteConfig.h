/*
 * Moves values along by hand: FinishFetch copies `server` to m_fetched, FinishActivate copies that
 * to `active`, and only then does GetValue prefer them to the defaults. Fetch and Activate just
 * note the call and keep its callback, so a test can inspect each stage.
 */
#pragma once

#include <set>
#include <utility>

#include "sdk/firebase/FirebaseRemoteConfig.h"

namespace sdk {

/// Remote configuration for tests: `server` holds what a fetch brings; Fetch and Activate wait
/// until the test calls FinishFetch / FinishActivate.
class RecordingFirebaseRemoteConfig : public FirebaseRemoteConfig {
public:
    void SetDefaults(const std::map<std::string, std::string>& values) override {
        defaults = values;
        ++setDefaultsCalls;
    }
    void Fetch(double cacheExpirationSeconds, std::function<void(bool)> done) override {
        fetchExpirations.push_back(cacheExpirationSeconds);
        // A second Fetch before FinishFetch replaces this callback, and the first one never runs.
        m_fetch = std::move(done);
    }
    void Activate(std::function<void(bool)> done) override {
        ++activateCalls;
        m_activate = std::move(done);
    }
    RemoteConfigValue GetValue(const std::string& key) const override {
        if (auto it = active.find(key); it != active.end()) return {it->second, RemoteConfigValue::Source::Remote};
        if (auto it = defaults.find(key); it != defaults.end()) return {it->second, RemoteConfigValue::Source::Default};
        return {};
    }
    std::vector<std::string> Keys() const override {
        std::set<std::string> keys;
        for (const auto& entry : active) keys.insert(entry.first);
        for (const auto& entry : defaults) keys.insert(entry.first);
        return {keys.begin(), keys.end()};
    }

    /// Ends the pending fetch; a successful one brings `server`.
    void FinishFetch(bool success = true) {
        // A failed fetch leaves m_fetched alone, so a later activation still uses the last
        // successful values.
        if (success) m_fetched = server;
        // The member is emptied before the call, so a callback that starts another Fetch keeps its
        // new pending one.
        auto done = std::move(m_fetch);
        m_fetch = nullptr;
        if (done) done(success);
    }
    /// Ends the pending activation: the fetched values become active.
    void FinishActivate() {
        // Compared before the copy: a second FinishActivate with no fetch between reports false.
        bool changed = m_fetched != active;
        active = m_fetched;
        auto done = std::move(m_activate);
        m_activate = nullptr;
        if (done) done(changed);
    }

    std::map<std::string, std::string> server;
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> active;
    std::vector<double> fetchExpirations;
    int setDefaultsCalls = 0;
    int activateCalls = 0;

private:
    std::map<std::string, std::string> m_fetched;
    std::function<void(bool)> m_fetch;
    std::function<void(bool)> m_activate;
};

}  // namespace sdk
