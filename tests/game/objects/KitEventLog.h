#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/analytics_kit/QELTTracking.h"
#include "game/analytics_kit/TrackingImpl.h"

namespace objects_test {

/// One "PLAYER_HURT": (feature name, in-level name, hp).
using Hurt = std::tuple<std::string, std::string, int64_t>;

/// The events the analytics kit receives (the player's hurts above all), in a kit of its own for
/// the test.
class KitEventLog {
public:
    KitEventLog() {
        std::string pattern = (std::filesystem::temp_directory_path() / "traps-XXXXXX").string();
        m_kitDir = mkdtemp(pattern.data());
        game::analytics::QELTTracking::ResetStatics();
        game::analytics::QELTHost host;
        host.dataDir = m_kitDir;
        host.platform = "Linux";
        host.appVersion = "1.0.0";
        host.executor = [](std::function<void()>) {};
        host.uplink = std::make_shared<game::analytics::QELTUplink>();
        host.errors = std::make_shared<game::analytics::QELTErrorReporter>();
        game::analytics::QELTTracking::UseHost(host);
        game::analytics::QELTTracking::Init();
    }
    ~KitEventLog() {
        game::analytics::QELTTracking::ResetStatics();
        game::analytics::QELTTracking::UseHost(std::nullopt);
        std::filesystem::remove_all(m_kitDir);
    }
    KitEventLog(const KitEventLog&) = delete;
    KitEventLog& operator=(const KitEventLog&) = delete;

    std::vector<Hurt> Hurts() const {
        std::vector<Hurt> out;
        for (const auto& item : game::analytics::QELTTracking::Core()->Queue()) {
            const game::analytics::QELTMap& record = item->AsMap();
            if (record.Find("event_name")->AsString() != "PLAYER_HURT") continue;
            const game::analytics::QELTMap& params = record.Find("params")->AsMap();
            out.emplace_back(params.Find("feature_name")->AsString(), params.Find("str_value")->AsString(),
                             params.Find("hp")->AsInt());
        }
        return out;
    }

    /// The value of `key` in each event named `event`, as text.
    std::vector<std::string> Params(const std::string& event, const std::string& key) const {
        std::vector<std::string> out;
        for (const auto& item : game::analytics::QELTTracking::Core()->Queue()) {
            const game::analytics::QELTMap& record = item->AsMap();
            if (record.Find("event_name")->AsString() != event) continue;
            const auto* value = record.Find("params")->AsMap().Find(key);
            if (!value) {
                out.emplace_back("<missing>");
            } else {
                out.push_back(value->IsString() ? value->AsString() : std::to_string(value->AsInt()));
            }
        }
        return out;
    }

private:
    std::string m_kitDir;
};

}  // namespace objects_test
