#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/analytics_kit/QELTHost.h"
#include "game/analytics_kit/QELTTracking.h"
#include "support/TempDir.h"

namespace test_support {

/// What the analytics kit is told of its device in a test: fixed facts, `dir` as its folder,
/// background work dropped and a server link that sends nothing. A test swaps in its own
/// executor, uplink or error reporter where it looks at them.
inline game::analytics::QELTHost KitHost(const std::string& dir) {
    game::analytics::QELTHost host;
    host.dataDir = dir;
    host.platform = "Linux";
    host.osVersion = "Debian 12";
    host.deviceModel = "TestBox";
    host.culture = "en-US";
    host.systemLanguage = "English";
    host.appVersion = "2.3.4";
    host.debug = false;
    host.executor = [](std::function<void()>) {};
    host.uplink = std::make_shared<game::analytics::QELTUplink>();
    host.errors = std::make_shared<game::analytics::QELTErrorReporter>();
    return host;
}

/// The analytics kit started on a fresh temporary folder with KitHost, for the tests that read
/// what the game tracks; stopped and forgotten (folder and all) when it goes.
class KitTestHost {
public:
    KitTestHost() {
        game::analytics::QELTTracking::ResetStatics();
        game::analytics::QELTTracking::UseHost(KitHost(m_dir.Path()));
        game::analytics::QELTTracking::Init();
    }
    ~KitTestHost() {
        game::analytics::QELTTracking::ResetStatics();
        game::analytics::QELTTracking::UseHost(std::nullopt);
    }
    KitTestHost(const KitTestHost&) = delete;
    KitTestHost& operator=(const KitTestHost&) = delete;

    const TempDir& dir() const { return m_dir; }

private:
    TempDir m_dir;
};

}  // namespace test_support
