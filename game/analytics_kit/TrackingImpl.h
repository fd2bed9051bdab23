#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/analytics_kit/QELTEventQueue.h"
#include "game/analytics_kit/QELTFileWriter.h"
#include "game/analytics_kit/QELTHost.h"
#include "game/analytics_kit/QELTOptions.h"
#include "game/analytics_kit/QELTValue.h"

namespace game::analytics {

/// The tracking core: one per process, main thread only. It stamps each event with the
/// user, the session and the device properties, keeps the queue (which survives restarts
/// through the queue file) and the breadcrumbs for crash reports, starts and numbers
/// sessions, measures foreground time, and decides every frame when to save, upload and ping.
/// Real time is the engine's monotonic clock in seconds; stamps are Unix milliseconds.
class TrackingImpl {
public:
    static constexpr const char* StateFile = "qelt_tracking_state.json";
    static constexpr const char* QueueFile = "qelt_tracking_queue.json";
    static constexpr const char* RunFile = "qelt_running.json";
    static constexpr std::int64_t MaxBackoffMs = 300000;
    static constexpr std::size_t MaxCrumbs = 15;
    static constexpr int MaxSameError = 3;
    static constexpr int MaxErrorsPerSession = 50;
    static constexpr int MaxPendingErrors = 100;
    /// Most bytes the queue file may hold (the queue and the batch in flight): beyond them the
    /// oldest events are dropped, as beyond MaxQueue events.
    static constexpr std::size_t MaxQueueBytes = std::size_t{8} << 20;
    /// Longest user-property value (UTF-16 units, as the kit counts text): each event carries
    /// every property, so a longer one is cut.
    static constexpr std::size_t MaxPropertyChars = 4096;
    /// Seconds between an event and the save of the queue file.
    static constexpr double SAVE_DELAY = 2;
    /// Characters of a breadcrumb's parameter text.
    static constexpr std::size_t CRUMB_PARAMS_CHARS = 100;
    /// Longest event name kept in a crumb and longest screen name kept for the crash marker.
    static constexpr std::size_t CRUMB_NAME_CHARS = 100;
    static constexpr std::size_t SCREEN_NAME_CHARS = 100;
    /// The lower-case word naming the host engine in "sdk_version".
    static constexpr const char* SDK_ENGINE_WORD = "native";
    /// Kit version, the tail of "sdk_version".
    static constexpr const char* VERSION = "1.4.0";
    /// Real time meaning "never".
    static constexpr double NEVER = std::numeric_limits<double>::max();

    /// Creates the core: reads the device facts, loads the state and queue files, starts
    /// the foreground clock and switches error capture on.
    explicit TrackingImpl(QELTHost host);
    /// Drops pending background writes and detaches the hooks.
    ~TrackingImpl();
    TrackingImpl(const TrackingImpl&) = delete;
    TrackingImpl& operator=(const TrackingImpl&) = delete;

    /// Sets the server base address (trimmed), key and options; the first call starts the
    /// first session, checks the previous run and writes the running marker; then uploads.
    void Configure(std::string_view serverUrl, std::string_view apiKey, const QELTOptions& options);
    /// Records one event stamped clientTs (Unix ms); ignored while disabled or without a name.
    void LogEvent(std::string_view eventName, QELTMap parameters, std::int64_t clientTs);
    /// Remembers the screen name and records "screen_view".
    void ScreenView(std::string_view screenName);
    /// Adopts a new user identifier (not empty, different); saves the state.
    void SetUserId(std::string_view id);
    /// Sets a user property; the empty value removes it. Nothing when unchanged.
    void SetUserProperty(std::string_view prop, std::string_view value);
    /// Switches recording on or off. Off empties the queue and the batch in flight, and
    /// rewrites the queue file empty at once.
    void SetEnabled(bool on);

    /// Per-frame work: error reports, timed saves, the flush tick and the ping.
    void Tick();
    /// The app went to the background: engagement, synchronous saves, offline ping.
    void OnPause();
    /// The app returned; starts a new session after a long stay. True when it had been paused.
    bool OnResume();
    /// The app quits: engagement and synchronous saves.
    void OnQuit();

    /// Starts an upload when one may start (enabled, configured).
    void Flush();
    /// Sends one ping when enabled, configured and pings are on.
    void Ping(bool offline);
    /// Whether anything may go to the server: enabled, and a server address is configured
    /// that is https, or http to a loopback address.
    bool CanSend() const { return Enabled && !Server.empty() && _serverAllowed; }
    /// Whether a base address may receive the kit's data: https, or plain http only to the
    /// loopback interface (127.0.0.0/8, localhost, [::1]).
    static bool IsAllowedServer(std::string_view baseUrl);

    /// Schedules the queue save SAVE_DELAY seconds from now unless one is scheduled.
    void SaveSoon();
    /// Writes the state file (now: on this thread before returning).
    void SaveState(bool now);
    /// Writes the queue file, the batch in flight first, and clears the dirty flag.
    void SaveQueue(bool now);
    /// Writes the running marker with the given foreground flag.
    void WriteRunning(bool fg, bool now);

    /// Moves up to maxEvents from the queue's front into the batch in flight and returns
    /// the batch; empty when a batch is already in flight or the queue is empty.
    std::vector<QELTEvent> CutBatch(std::size_t maxEvents);
    /// Ends the batch in flight: requeue puts its events back at the queue's front in their
    /// order, otherwise they are gone. A batch discarded meanwhile (tracking switched off)
    /// stays discarded.
    void FinishBatch(bool requeue);

    /// Reads and parses a file of the data folder; null when absent or invalid.
    QELTValue ReadJson(const std::string& name) const;
    /// The text of map[key]; empty when missing or null; numbers and booleans in JSON form.
    static std::string Str(const QELTMap& map, std::string_view key);

    /// The "app_version" common property.
    const std::string& AppVersion() const;
    /// The common properties, in record order.
    const QELTMap& Common() const { return _common; }
    /// The options in force.
    const QELTOptions& Options() const { return _opt; }
    /// Events waiting, oldest first (the batch in flight not included).
    std::vector<QELTEvent> Queue() const;
    /// Number of events waiting (the batch in flight not included).
    std::size_t QueueLength() const { return _queue.size(); }
    /// The batch in flight.
    const std::vector<QELTEvent>& Inflight() const { return _inflight; }
    /// The breadcrumbs, oldest first.
    QELTList Crumbs() const;
    /// The last screen name given to ScreenView.
    const std::string& LastScreen() const { return _lastScreen; }
    /// Whether the first session has been started.
    bool Started() const { return _started; }
    /// The file writer (tests wait on it).
    QELTFileWriter& Writer() { return *_writer; }
    /// What the core was created with (data folder, device facts, server link).
    const QELTHost& Host() const { return _host; }

    std::string Server;
    std::string ApiKeyValue;
    std::string UserIdValue;
    std::string SessionId;
    std::int32_t SessionNumber = 0;
    bool Enabled = true;
    /// Replaced, never edited, so events and snapshots holding the old map keep it.
    std::shared_ptr<const QELTMap> Props;
    std::string Platform;

private:
    static double Now();
    static std::int64_t NowMs();

    void DetectDevice();
    void LoadState();
    void LoadQueue();
    void CatchUpSessionNumber();
    void KeepAside(const std::string& name);
    void TrimQueue();
    void StartSession(bool firstOpen);
    void LogEngagement();
    void AddCrumb(std::string_view eventName, std::int64_t clientTs, const QELTMap& parameters);
    void SetCaptureErrors(bool on);
    void DrainErrors();
    void CheckPreviousRun();
    void Save(const std::string& name, QELTFileWriter::Producer producer, bool now);

    QELTHost _host;
    std::shared_ptr<QELTFileWriter> _writer;
    QELTMap _common;
    std::string _dir;
    QELTOptions _opt;
    bool _started = false;
    QELTEventQueue _queue;
    std::vector<QELTEvent> _inflight;
    std::size_t _inflightBytes = 0;
    std::uint64_t _inflightBatch = 0;
    std::uint64_t _batchCounter = 0;
    bool _dirty = false;
    bool _paused = false;
    /// Real time when the app went to the background; negative when it has not.
    double _pausedAt = -1;
    bool _serverAllowed = false;
    bool _refusalLogged = false;
    double _fgSince = 0;
    double _nextTick = NEVER;
    double _nextPing = NEVER;
    double _saveAt = NEVER;
    bool _fgRunning = false;
    std::string _lastScreen;
    std::deque<QELTValue> _crumbs;
};

}  // namespace game::analytics
