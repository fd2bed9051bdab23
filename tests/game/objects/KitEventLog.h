#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/analytics_kit/QELTTracking.h"
#include "game/analytics_kit/TrackingImpl.h"
#include "support/KitTestHost.h"

namespace objects_test {

/// One "PLAYER_HURT": (feature name, in-level name, hp).
using Hurt = std::tuple<std::string, std::string, int64_t>;

/// The events the analytics kit receives (the player's hurts above all), in a kit of its own for
/// the test.
class KitEventLog {
public:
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
    test_support::KitTestHost m_kit;
};

}  // namespace objects_test
