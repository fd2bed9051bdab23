/*
 * Fills a QELTHost from the engine, with the platform name fixed at compile time and the culture
 * worked out from the locale environment variables. FromEngine leaves openUrl empty, so an
 * embedder that wants links opened has to set it on the returned value.
 */
#include "game/analytics_kit/QELTHost.h"

#include <cstdlib>

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/WorkerPool.h"
#include "game/analytics_kit/QELTDesktopExitInfo.h"
#include "game/analytics_kit/QELTErrorCapture.h"
#include "game/analytics_kit/QELTHttpUplink.h"
#include "game/analytics_kit/QELTRunner.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace game::analytics {

namespace {

// Android toolchains define __linux__ as well, so the Android test has to come first or Android
// builds would report "Linux".
const char* BuildPlatform() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__EMSCRIPTEN__)
    return "Web";
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    return "iOS";
#else
    return "macOS";
#endif
#elif defined(_WIN32)
    return "Windows";
#elif defined(__linux__)
    return "Linux";
#else
    return "Unknown";
#endif
}

}  // namespace

std::string QELTHost::CultureFromEnvironment() {
    // Highest precedence first. The first variable that is set and not empty decides, even when
    // the result is an empty culture: LC_ALL=C gives "" although LANG may be de_DE.
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string locale(value);
        // Cuts the encoding and the modifier, so "de_DE@euro" becomes "de_DE" and later "de-DE".
        // It must run before the test below, which then also catches "C.UTF-8".
        std::size_t cut = locale.find_first_of(".@");
        if (cut != std::string::npos) {
            locale.resize(cut);
        }
        if (locale.empty() || locale == "C" || locale == "POSIX") {
            return "";
        }
        for (char& c : locale) {
            if (c == '_') {
                c = '-';
            }
        }
        return locale;
    }
    return "";
}

QELTHost QELTHost::FromEngine() {
    QELTHost host;
    host.dataDir = engine::Application::DataPath();
    host.platform = BuildPlatform();
    host.osVersion = engine::Device::operatingSystem;
    host.deviceModel = engine::Device::deviceModel;
    host.culture = CultureFromEnvironment();
    host.systemLanguage = engine::Device::systemLanguage;
    host.appVersion = engine::Application::version;
#ifdef NDEBUG
    host.debug = false;
#else
    host.debug = true;
#endif
    // The shared pool is looked up when work is submitted, not when the host is built.
    host.executor = [](std::function<void()> work) { engine::WorkerPool::Shared().Submit(std::move(work)); };
    host.uplink = std::make_shared<QELTHttpUplink>();
    host.errors = std::make_shared<QELTErrorCapture>(std::make_shared<QELTDesktopExitInfo>());
    host.createRunner = &QELTRunner::Spawn;
    return host;
}

}  // namespace game::analytics
