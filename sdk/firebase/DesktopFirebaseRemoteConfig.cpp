/*
 * Moves configuration values through two stages: Fetch() fills a waiting copy, and Activate()
 * makes it the one that GetValue() and Keys() read. Both do their work in a posted callback, so
 * results are there only once `done` runs. Fetched values stay invisible until activated.
 */
#include "sdk/firebase/DesktopFirebaseRemoteConfig.h"

#include <set>

#include "sdk/StandInSettings.h"
#include "sdk/StandInTimer.h"

namespace sdk {

void DesktopFirebaseRemoteConfig::Fetch(double, std::function<void(bool fetched)> done) {
    std::weak_ptr<DesktopFirebaseRemoteConfig> self = weak_from_this();
    StandInTimer::Post([self, done]() {
        // Read when the callback runs, so going offline after the call still fails the fetch.
        bool online = StandInSettings::Current().online;
        if (auto config = self.lock(); config && online) {
            config->m_fetched = StandInSettings::Current().remoteValues;
            config->m_hasFetched = true;
        }
        if (done) done(online);
    });
}

void DesktopFirebaseRemoteConfig::Activate(std::function<void(bool changed)> done) {
    std::weak_ptr<DesktopFirebaseRemoteConfig> self = weak_from_this();
    StandInTimer::Post([self, done]() {
        bool changed = false;
        if (auto config = self.lock(); config && config->m_hasFetched) {
            // Compared before the copy: active {a: 1} against fetched {a: 2} gives true, and
            // fetching {a: 2} again then gives false.
            changed = config->m_active != config->m_fetched;
            config->m_active = config->m_fetched;
            // The fetch is used up; activating again without a new one reports no change.
            config->m_hasFetched = false;
        }
        if (done) done(changed);
    });
}

RemoteConfigValue DesktopFirebaseRemoteConfig::GetValue(const std::string& key) const {
    // An active value hides the default of the same key.
    if (auto it = m_active.find(key); it != m_active.end()) return {it->second, RemoteConfigValue::Source::Remote};
    if (auto it = m_defaults.find(key); it != m_defaults.end()) return {it->second, RemoteConfigValue::Source::Default};
    return {};
}

std::vector<std::string> DesktopFirebaseRemoteConfig::Keys() const {
    // The set lists a key found in both maps once, and sorts the result.
    std::set<std::string> keys;
    for (const auto& [key, value] : m_active) keys.insert(key);
    for (const auto& [key, value] : m_defaults) keys.insert(key);
    return {keys.begin(), keys.end()};
}

}  // namespace sdk
