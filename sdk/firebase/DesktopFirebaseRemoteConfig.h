#pragma once

#include "sdk/firebase/FirebaseRemoteConfig.h"

namespace sdk {

/// Remote configuration on a desktop: the "server" holds StandInSettings::remoteValues (from a
/// local JSON file or the stand-in settings); without any, a fetch brings nothing and the
/// defaults, and so the game's built-in values, rule. A fetch fails while offline.
class DesktopFirebaseRemoteConfig : public FirebaseRemoteConfig,
                                    public std::enable_shared_from_this<DesktopFirebaseRemoteConfig> {
public:
    void SetDefaults(const std::map<std::string, std::string>& defaults) override { m_defaults = defaults; }
    void Fetch(double cacheExpirationSeconds, std::function<void(bool fetched)> done) override;
    void Activate(std::function<void(bool changed)> done) override;
    RemoteConfigValue GetValue(const std::string& key) const override;
    std::vector<std::string> Keys() const override;

private:
    std::map<std::string, std::string> m_defaults;
    std::map<std::string, std::string> m_fetched;
    std::map<std::string, std::string> m_active;
    bool m_hasFetched = false;
};

}  // namespace sdk
