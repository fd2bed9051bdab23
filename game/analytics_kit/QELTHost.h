#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/analytics_kit/QELTErrorReporter.h"
#include "game/analytics_kit/QELTFileWriter.h"
#include "game/analytics_kit/QELTUplink.h"

namespace game::analytics {

/// What the tracking core takes from its host: where its files live, the device facts of
/// the common properties, where background writes run, and the server and error hooks.
/// FromEngine() reads them from the engine; tests and embedders replace single fields.
struct QELTHost {
    /// Folder of the kit's files.
    std::string dataDir;
    /// Platform name ("Linux", "Windows", "macOS", "iOS", "Android", "Web").
    std::string platform;
    /// Operating-system text.
    std::string osVersion;
    /// Device model text.
    std::string deviceModel;
    /// Culture name such as "en-US"; empty when unknown.
    std::string culture;
    /// System language name such as "English" (used when the culture is unknown).
    std::string systemLanguage;
    /// The application's version text.
    std::string appVersion;
    /// Whether this is a development build.
    bool debug = false;
    /// Runs background file writes; empty writes on the calling thread.
    QELTFileWriter::Executor executor;
    /// Server traffic (the base sends nothing; FromEngine() installs QELTHttpUplink).
    std::shared_ptr<QELTUplink> uplink;
    /// Error capture and crash reports (the base reports nothing; FromEngine() installs
    /// QELTErrorCapture).
    std::shared_ptr<QELTErrorReporter> errors;
    /// Opens an https address with the system's handler (in-app message links); empty where
    /// the system has none.
    std::function<void(const std::string& url)> openUrl;
    /// Creates the hidden object that drives the kit every frame; empty when the host pumps
    /// frames itself (QELTTracking::RunFrame).
    std::function<void()> createRunner;

    /// The engine's values: data folder, device, version, the shared worker pool, the HTTP
    /// uplink and error capture (with no exit history on desktop systems).
    static QELTHost FromEngine();
    /// The culture name of the process locale ("en_US.UTF-8" gives "en-US"); empty for the
    /// C/POSIX locale.
    static std::string CultureFromEnvironment();
};

}  // namespace game::analytics
