#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/analytics_kit/QELTHost.h"
#include "game/analytics_kit/QELTOptions.h"
#include "game/analytics_kit/QELTValue.h"

namespace game::analytics {

class TrackingImpl;

/// The analytics kit's only entry point, a static class. It owns the tracking core and runs
/// every recording call on the main thread: a call made there runs at once; a call made on
/// another thread, or before the core exists, is queued with its time stamp and runs at the
/// next frame. Recording calls never report failure.
///
/// Start-up: ResetStatics at the earliest stage, then Init and the game's Configure before
/// the first scene, in either order. Each frame the runner calls RunFrame; it forwards the
/// app's pause, resume and quit to ApplicationPause and ApplicationQuit.
class QELTTracking {
public:
    /// The kit's version.
    static constexpr const char* Version = "1.4.0";

    // Recording calls: any thread.

    /// Records an event. The parameters are copied (deeply) and the stamp taken at the call.
    static void LogEvent(std::string eventName, QELTMap parameters = {});
    /// Adopts a user identifier.
    static void SetUserId(std::string id);
    /// Sets a user property; no value (or the empty text) removes it.
    static void SetUserProperty(std::string prop, std::optional<std::string> value);
    /// Records "screen_view" and remembers the screen for reports.
    static void ScreenView(std::string screenName);

    // Direct calls: main thread.

    /// Sets the server base address, key and options (the defaults when omitted); the first
    /// call starts the session. Raises Configured. Creates the core when Init has not run.
    static void Configure(std::string_view serverUrl, std::string_view apiKey, const QELTOptions& options = {});
    /// Switches recording on or off; off forgets every queued event.
    static void SetEnabled(bool on);
    /// Starts an upload now if one may start.
    static void Flush();
    /// Registers a handler of the Configured event; returns its id.
    static int AddConfiguredHandler(std::function<void()> handler);
    /// Removes a Configured handler; an unknown id is a no-op.
    static void RemoveConfiguredHandler(int id);

    // Properties: main thread. Before Init they give defaults and create nothing.

    /// True when the core exists and a server address is configured.
    static bool IsConfigured();
    static bool IsEnabled();
    static std::string UserId();
    static std::string SessionId();
    static int SessionNumber();
    static std::string Platform();
    static std::string AppVersion();
    /// The trimmed server base address.
    static std::string ServerUrl();
    /// The key given to Configure. Never logged or stored by the kit.
    static std::string ApiKey();
    /// A copy of the current user properties.
    static QELTMap UserProps();
    /// UTC now in Unix milliseconds.
    static std::int64_t NowMs();

    // Engine hooks.

    /// Earliest start-up stage: drops the core, the handlers and the queued calls.
    static void ResetStatics();
    /// Before the first scene: records this thread as the main thread, creates the runner
    /// and the core. Nothing when the core exists.
    static void Init();
    /// Every frame (the runner): queued calls, then the core's tick, then the server
    /// configuration's tick.
    static void RunFrame();
    /// Runs the calls queued from other threads, in order; one that throws is logged and
    /// the others still run.
    static void RunPendingCalls();
    /// The app went to the background (true) or returned (false).
    static void ApplicationPause(bool paused);
    /// The app quits.
    static void ApplicationQuit();

    // Seams for tests and embedders.

    /// Makes the next Init use this host instead of QELTHost::FromEngine(); nullopt restores it.
    static void UseHost(std::optional<QELTHost> host);
    /// The core, or null before Init (main thread; not to be kept).
    static TrackingImpl* Core();
    /// Number of calls waiting for the main thread.
    static std::size_t PendingCallCount();
};

}  // namespace game::analytics
