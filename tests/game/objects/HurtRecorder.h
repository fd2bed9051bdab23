/*
 * Points the static QELTTracking at a throwaway host for the lifetime of one object, then reads
 * the queued PLAYER_HURT events back as tuples. Construction resets the statics, installs the host
 * and calls Init, in that order; destruction undoes this and deletes the directory last. The
 * tracking state is static, so two recorders alive at once would share one queue.
 */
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

/// The player's hurts as the analytics kit receives them, in a kit of its own for the test.
class HurtRecorder {
public:
    HurtRecorder() {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer and not a
        // temporary or c_str().
        std::string pattern = (std::filesystem::temp_directory_path() / "traps-XXXXXX").string();
        m_kitDir = mkdtemp(pattern.data());
        game::analytics::QELTTracking::ResetStatics();
        game::analytics::QELTHost host;
        host.dataDir = m_kitDir;
        host.platform = "Linux";
        host.appVersion = "1.0.0";
        // Work handed to the executor is dropped unrun; Hurts() reads the queue directly and does
        // not depend on it.
        host.executor = [](std::function<void()>) {};
        host.uplink = std::make_shared<game::analytics::QELTUplink>();
        host.errors = std::make_shared<game::analytics::QELTErrorReporter>();
        game::analytics::QELTTracking::UseHost(host);
        game::analytics::QELTTracking::Init();
    }
    ~HurtRecorder() {
        game::analytics::QELTTracking::ResetStatics();
        game::analytics::QELTTracking::UseHost(std::nullopt);
        std::filesystem::remove_all(m_kitDir);
    }
    HurtRecorder(const HurtRecorder&) = delete;
    HurtRecorder& operator=(const HurtRecorder&) = delete;

    std::vector<Hurt> Hurts() const {
        std::vector<Hurt> out;
        for (const auto& item : game::analytics::QELTTracking::Core()->Queue()) {
            const game::analytics::QELTMap& record = item->AsMap();
            // The result of Find is dereferenced unchecked, so each queued record must carry an
            // event name.
            if (record.Find("event_name")->AsString() != "PLAYER_HURT") continue;
            const game::analytics::QELTMap& params = record.Find("params")->AsMap();
            out.emplace_back(params.Find("feature_name")->AsString(), params.Find("str_value")->AsString(),
                             params.Find("hp")->AsInt());
        }
        return out;
    }

private:
    std::string m_kitDir;
};

}  // namespace objects_test
