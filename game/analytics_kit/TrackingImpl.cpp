/*
 * Turns recording calls into self-contained event records, keeps them in a bounded queue mirrored
 * to a file, and lets the uplink take them in batches. LogEvent builds and queues a record, Tick
 * writes the files and starts uploads when their times come, and CutBatch and FinishBatch move
 * events between the queue and the single batch in flight. The constructor restores the previous
 * run's state and queue; the first Configure then starts the session. Files are written from
 * snapshots, so recording can go on while a write is pending.
 */
#include "game/analytics_kit/TrackingImpl.h"

#include <cctype>
#include <cmath>
#include <utility>

#include "engine/net/HttpRequest.h"
#include "engine/platform/Clock.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "game/analytics_kit/QELTGuid.h"
#include "game/analytics_kit/QELTJson.h"
#include "game/analytics_kit/QELTText.h"

namespace game::analytics {

namespace {

// A JSON array of events, written by the writer thread from a snapshot.
std::string QueueText(const std::vector<QELTEvent>& events) {
    std::string out;
    // The size is only an estimate of 512 bytes an event to save reallocations; longer events
    // still fit.
    out.reserve(64 + events.size() * 512);
    out += '[';
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        QELTJson::Write(out, *events[i], 1);
    }
    out += ']';
    return out;
}

// Only the id and the name are required, both as non-empty text; an event lacking other fields is
// still kept.
bool IsWellFormedEvent(const QELTValue& value) {
    if (!value.IsMap()) {
        return false;
    }
    const QELTValue* id = value.AsMap().Find("event_id");
    const QELTValue* name = value.AsMap().Find("event_name");
    return id && id->IsString() && !id->AsString().empty() && name && name->IsString() && !name->AsString().empty();
}

std::string TrimServer(std::string_view url) {
    std::string_view trimmed = QELTText::Trim(url);
    // Slashes go first, so an address ending in "/v1/events/" also matches the path below and is
    // reduced to its base.
    while (!trimmed.empty() && trimmed.back() == '/') {
        trimmed.remove_suffix(1);
    }
    constexpr std::string_view EVENTS_PATH = "/v1/events";
    if (trimmed.size() >= EVENTS_PATH.size() && trimmed.substr(trimmed.size() - EVENTS_PATH.size()) == EVENTS_PATH) {
        trimmed.remove_suffix(EVENTS_PATH.size());
    }
    return std::string(trimmed);
}

// Empty, or ":" and up to five digits.
bool IsPortText(std::string_view port) {
    // The limit of six counts the colon, so ":65535" just fits; the digit search starts at 1 to
    // step over it.
    return port.empty() || (port.front() == ':' && port.size() <= 6 &&
                            port.find_first_not_of("0123456789", 1) == std::string_view::npos);
}

// "localhost", "[::1]" or an address of 127.0.0.0/8 in dotted decimal form.
bool IsLoopbackHost(std::string_view host) {
    std::string lower(host);
    for (char& c : lower) {
        // The cast to unsigned char matters: tolower is undefined for the negative values a plain
        // char can have.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lower == "localhost" || lower == "[::1]") {
        return true;
    }
    constexpr std::string_view LOOPBACK_NET = "127.";
    if (lower.substr(0, LOOPBACK_NET.size()) != LOOPBACK_NET) {
        return false;
    }
    int parts = 0;
    std::size_t pos = 0;
    for (;;) {
        std::size_t dot = lower.find('.', pos);
        std::string_view part =
            std::string_view(lower).substr(pos, dot == std::string::npos ? std::string::npos : dot - pos);
        // The length and digit tests run before stoi, which therefore sees one to three digits and
        // can neither throw nor overflow.
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string_view::npos ||
            std::stoi(std::string(part)) > 255) {
            return false;
        }
        ++parts;
        if (dot == std::string::npos) {
            return parts == 4;
        }
        pos = dot + 1;
    }
}

// Repairs the options instead of refusing them, so the code after Configure can use them
// unchecked. A FlushInterval of 0 is accepted and makes the upload timer due at every tick.
QELTOptions Sanitized(QELTOptions options) {
    const QELTOptions defaults;
    if (!std::isfinite(options.FlushInterval) || options.FlushInterval < 0) {
        engine::Log::Warning("QELTTracking: FlushInterval must be a finite number of seconds; using the default");
        options.FlushInterval = defaults.FlushInterval;
    }
    if (!std::isfinite(options.PingInterval)) {
        // Zero turns pings off, as does a negative value, because the ping code tests for more
        // than 0.
        options.PingInterval = 0;
    }
    if (options.BatchSize < 1) {
        engine::Log::Warning("QELTTracking: BatchSize must be at least 1; using 1");
        options.BatchSize = 1;
    }
    // TrimQueue casts this to size_t: a negative value would become a huge cap that never limits
    // the queue.
    if (options.MaxQueue < 1) {
        engine::Log::Warning("QELTTracking: MaxQueue must be at least 1; using 1");
        options.MaxQueue = 1;
    }
    // The pairs hold pointers to the fields, so a replacement is written straight into options.
    for (auto [value, fallback] : {std::pair{&options.UploadTimeoutSec, defaults.UploadTimeoutSec},
                                   std::pair{&options.PingTimeoutSec, defaults.PingTimeoutSec},
                                   std::pair{&options.ConfigTimeoutSec, defaults.ConfigTimeoutSec}}) {
        if (!std::isfinite(*value) || *value <= 0) {
            engine::Log::Warning(
                "QELTTracking: a request time-out must be a positive number of seconds; using the default");
            *value = fallback;
        }
    }
    return options;
}

}  // namespace

TrackingImpl::TrackingImpl(QELTHost host) : _host(std::move(host)) {
    if (!_host.uplink) {
        _host.uplink = std::make_shared<QELTUplink>();
    }
    if (!_host.errors) {
        _host.errors = std::make_shared<QELTErrorReporter>();
    }
    // Must be set before LoadState: SaveState and LogEvent dereference it, and the state file may
    // hold no properties.
    Props = std::make_shared<const QELTMap>();
    _dir = _host.dataDir;
    if (!_dir.empty()) {
        engine::File::CreateDirectories(_dir);
    }
    _writer = std::make_shared<QELTFileWriter>(_dir, _host.executor);
    for (const char* name : {StateFile, QueueFile, RunFile}) {
        engine::File::RemoveStaleTemps(_dir + "/" + name);
    }
    Platform = _host.platform;

    // These fields are copied into each event in this order. Those still empty here reserve their
    // place and are filled by DetectDevice; app_version may be replaced by Configure.
    _common.Append("app_version", _host.appVersion);
    _common.Append("platform", Platform);
    _common.Append("os_version", "");
    _common.Append("device_model", _host.deviceModel);
    _common.Append("locale", "");
    _common.Append("debug", _host.debug);
    _common.Append("sdk_version", std::string(SDK_ENGINE_WORD) + "-" + VERSION);
    DetectDevice();

    // The state comes first: LoadQueue needs Enabled to decide whether to keep the events, and may
    // raise the SessionNumber read here.
    LoadState();
    LoadQueue();

    _fgSince = Now();
    SetCaptureErrors(true);
}

TrackingImpl::~TrackingImpl() {
    // Detached first, so that requests still in flight complete without touching a core that is
    // being destroyed.
    _host.uplink->Detach();
    _host.errors->Detach();
    _writer->Close();
}

double TrackingImpl::Now() { return engine::Clock::MonotonicSeconds(); }

std::int64_t TrackingImpl::NowMs() { return engine::Clock::UtcNowUnixMs(); }

void TrackingImpl::DetectDevice() {
    std::string os = _host.osVersion;
    // "iOS 17.2" is recorded as "17.2", since the platform field already names the system; other
    // platforms keep their text unchanged.
    if (Platform == "iOS" && os.rfind("iOS ", 0) == 0) {
        os.erase(0, 4);
    }
    _common.Set("os_version", os);
    // "en-US" is recorded as "en_US"; the system language serves only when the host gives no
    // culture.
    std::string locale = _host.culture;
    for (char& c : locale) {
        if (c == '-') {
            c = '_';
        }
    }
    if (locale.empty()) {
        locale = _host.systemLanguage;
    }
    _common.Set("locale", locale);
}

// Files that exist but do not read as the expected document are renamed aside, so nothing
// the player's device held is silently overwritten.
void TrackingImpl::KeepAside(const std::string& name) {
    std::string path = _dir + "/" + name;
    // The time stamp gives each copy its own name, so a later unreadable file does not replace an
    // earlier copy.
    std::string aside = path + ".corrupt-" + std::to_string(NowMs());
    if (engine::File::Rename(path, aside)) {
        engine::Log::Warning("QELTTracking: " + name + " was unreadable; kept aside as " + aside);
    } else {
        engine::Log::Warning("QELTTracking: " + name + " was unreadable and could not be kept aside");
    }
}

void TrackingImpl::LoadState() {
    QELTValue state = ReadJson(StateFile);
    if (state.IsMap()) {
        const QELTMap& map = state.AsMap();
        UserIdValue = Str(map, "user_id");
        SessionNumber = 0;
        if (const QELTValue* number = map.Find("session_number")) {
            // Read as a double so that 3 and 3.0 both count, while 3.5, -1 or a number above the
            // 32-bit range is refused. The fallback of -1 fails the range test, and a null quietly
            // counts from 0.
            double n = number->AsDouble(-1);
            if (number->IsNumber() && n >= 0 && n <= INT32_MAX && std::floor(n) == n) {
                SessionNumber = static_cast<std::int32_t>(n);
            } else if (!number->IsNull()) {
                engine::Log::Warning("QELTTracking: state file holds no valid session_number; counting from 0");
            }
        }
        const QELTValue* enabled = map.Find("enabled");
        // Recording is on unless the file explicitly says false; a missing or mistyped entry
        // counts as true.
        Enabled = enabled && enabled->IsBool() ? enabled->AsBool() : true;
        const QELTValue* props = map.Find("user_props");
        if (props && props->IsMap()) {
            Props = std::make_shared<const QELTMap>(props->AsMap());
        }
    } else if (_writer->Exists(StateFile)) {
        KeepAside(StateFile);
    }
    if (UserIdValue.empty()) {
        // Saved right away, so the next start finds the same identifier instead of making another.
        UserIdValue = QELTGuid::NewString();
        SaveState(false);
    }
}

void TrackingImpl::LoadQueue() {
    QELTValue loaded = ReadJson(QueueFile);
    if (!loaded.IsList()) {
        if (_writer->Exists(QueueFile)) {
            KeepAside(QueueFile);
        }
        return;
    }
    std::size_t dropped = 0;
    // Elements are moved, not copied, into shared constant events; loaded is not used afterwards.
    for (QELTValue& element : loaded.List()) {
        if (IsWellFormedEvent(element)) {
            _queue.PushBack(std::make_shared<const QELTValue>(std::move(element)));
        } else {
            ++dropped;
        }
    }
    if (dropped > 0) {
        engine::Log::Warning("QELTTracking: dropped " + std::to_string(dropped) +
                             " malformed events from the queue file");
    }
    if (!Enabled) {
        _queue.Clear();
    }
    // Configure has not run yet, so this uses the initial limits; Configure trims again with the
    // game's own.
    TrimQueue();
    CatchUpSessionNumber();
}

// The queue holding a session's first events is written before the state that counts the
// session; a kill between the two leaves the queue one session ahead. The queued events say
// how far the count had come, so the session (and "first_open") is not started twice.
void TrackingImpl::CatchUpSessionNumber() {
    for (const QELTEvent& event : _queue.events()) {
        const QELTValue* number = event->AsMap().Find("session_number");
        if (number == nullptr || !number->IsNumber()) {
            continue;
        }
        // With 4 in the state file and a queued event of session 5, the count becomes 5 and the
        // next session is 6. The count is only ever raised.
        const double n = number->AsDouble(0);
        if (n > SessionNumber && n <= INT32_MAX && std::floor(n) == n) {
            SessionNumber = static_cast<std::int32_t>(n);
        }
    }
}

// Drops the oldest events until both the count and the byte limit hold. The batch in flight counts
// towards the bytes because SaveQueue writes it to the same file, but not towards the count.
void TrackingImpl::TrimQueue() {
    const std::size_t cap = static_cast<std::size_t>(_opt.MaxQueue);
    std::size_t droppedForBytes = 0;
    while (!_queue.empty() && (_queue.size() > cap || _queue.bytes() + _inflightBytes > MaxQueueBytes)) {
        // Only events dropped for their bytes are counted for the warning; dropping over the count
        // limit is silent.
        if (_queue.size() <= cap) {
            ++droppedForBytes;
        }
        _queue.PopFront();
        _dirty = true;
    }
    if (droppedForBytes > 0) {
        engine::Log::Warning("QELTTracking: the queue file would hold more than " + std::to_string(MaxQueueBytes) +
                             " bytes; dropped the " + std::to_string(droppedForBytes) + " oldest events");
    }
}

// May be called again to change address, key or options; only the first call starts a session.
// Queued events are kept, but trimmed to the new limits.
void TrackingImpl::Configure(std::string_view serverUrl, std::string_view apiKey, const QELTOptions& options) {
    Server = TrimServer(serverUrl);
    _serverAllowed = !Server.empty() && IsAllowedServer(Server);
    // The flag limits the warning to one for the life of the core, however often Configure is
    // called.
    if (!Server.empty() && !_serverAllowed && !_refusalLogged) {
        _refusalLogged = true;
        engine::Log::Warning(
            "QELTTracking: server address refused: only https, or http to a loopback address, "
            "may receive analytics; nothing will be sent");
    }
    ApiKeyValue = std::string(apiKey);
    if (!engine::HttpRequest::IsSafeHeaderText(apiKey)) {
        // A CR or LF in the key would start a header line of its own in every request.
        engine::Log::Warning(
            "QELTTracking: the API key holds a control character and is refused; nothing will be sent");
        ApiKeyValue.clear();
        _serverAllowed = false;
    }
    _opt = Sanitized(options);
    SetCaptureErrors(_opt.CaptureErrors);
    // An empty override leaves the host's version, or that of an earlier Configure, in place.
    if (!_opt.AppVersion.empty()) {
        _common.Set("app_version", _opt.AppVersion);
    }
    if (!_opt.UserId.empty()) {
        SetUserId(_opt.UserId);
    }
    TrimQueue();
    double now = Now();
    _nextTick = now + _opt.FlushInterval;
    _nextPing = _opt.PingInterval > 0 ? now + _opt.PingInterval : NEVER;
    if (!_started) {
        _started = true;
        // The argument is worked out before StartSession raises the number, so 0 still means that
        // no session was ever counted.
        StartSession(SessionNumber == 0);
        // WriteRunning replaces the run file, so the check of the previous run has to come before
        // it.
        CheckPreviousRun();
        WriteRunning(true, false);
    }
    Flush();
}

// The queue holding the session's first events is saved before the state that counts the
// session: a kill in between repeats "first_open" at the next start rather than losing it.
void TrackingImpl::StartSession(bool firstOpen) {
    // The new id and number are set before anything is logged, so the session's first events
    // already carry them.
    SessionId = QELTGuid::NewString();
    if (SessionNumber < INT32_MAX) {
        SessionNumber += 1;  // saturates: a wrapped number would read as a first open
    }
    _fgSince = Now();
    if (firstOpen) {
        LogEvent("first_open", {}, NowMs());
    }
    LogEvent("session_start", {}, NowMs());
    SaveQueue(false);
    SaveState(false);
}

void TrackingImpl::LogEvent(std::string_view eventName, QELTMap parameters, std::int64_t clientTs) {
    if (!Enabled || eventName.empty()) {
        return;
    }
    // Must precede the record, into which the parameters are moved further down.
    AddCrumb(eventName, clientTs, parameters);

    QELTMap record;
    // Eight fields of its own plus the common ones, so the map is filled without growing.
    record.Reserve(8 + _common.Size());
    record.Append("event_id", QELTGuid::NewString());
    record.Append("event_name", eventName);
    record.Append("user_id", UserIdValue);
    record.Append("session_id", SessionId);
    record.Append("session_number", SessionNumber);
    record.Append("client_ts", clientTs);
    record.Append("params", std::move(parameters));
    // The properties are copied as they are now; a later change does not alter events already
    // queued.
    record.Append("user_props", *Props);
    for (const auto& [key, value] : _common) {
        record.Append(key, value);
    }
    // The event is constant from here on, so the queue, a batch and a file snapshot can share it
    // without copying it.
    _queue.PushBack(std::make_shared<const QELTValue>(std::move(record)));
    TrimQueue();
    _dirty = true;
    SaveSoon();
    // At or above the batch size each new event asks again; the uplink decides whether an upload
    // may start.
    if (_queue.size() >= static_cast<std::size_t>(_opt.BatchSize)) {
        Flush();
    }
}

// Keeps a short trail of the latest events for the run marker. Name and parameters are cut because
// the whole trail is written with each marker; a cut "p" may therefore end in the middle of its
// JSON.
void TrackingImpl::AddCrumb(std::string_view eventName, std::int64_t clientTs, const QELTMap& parameters) {
    QELTMap crumb;
    crumb.Reserve(3);
    crumb.Append("e", eventName.size() <= CRUMB_NAME_CHARS ? std::string(eventName)
                                                           : QELTText::Cut(eventName, CRUMB_NAME_CHARS));
    crumb.Append("t", clientTs);
    if (eventName == "app_crash") {
        crumb.Append("p", "");
    } else {
        std::string text;
        QELTJson::Write(text, parameters, 0);
        crumb.Append("p", text.size() <= CRUMB_PARAMS_CHARS ? text : QELTText::Cut(text, CRUMB_PARAMS_CHARS));
    }
    _crumbs.emplace_back(std::move(crumb));
    while (_crumbs.size() > MaxCrumbs) {
        _crumbs.pop_front();
    }
}

void TrackingImpl::ScreenView(std::string_view screenName) {
    // Only the remembered name is cut; the event below gets the full one. The name is remembered
    // even while recording is off.
    _lastScreen =
        screenName.size() <= SCREEN_NAME_CHARS ? std::string(screenName) : QELTText::Cut(screenName, SCREEN_NAME_CHARS);
    LogEvent("screen_view", QELTMap{{"screen_name", std::string(screenName)}}, NowMs());
}

void TrackingImpl::SetUserId(std::string_view id) {
    // An empty id is ignored, so an identifier can be replaced but not removed.
    if (id.empty() || id == UserIdValue) {
        return;
    }
    UserIdValue = std::string(id);
    SaveState(false);
}

void TrackingImpl::SetUserProperty(std::string_view prop, std::string_view value) {
    if (prop.empty()) {
        return;
    }
    // Every later event carries the properties: one huge value would grow each of them.
    std::string kept(value);
    // Cut runs only when the text has more bytes than the limit, and its result lands in kept. The
    // size comparison then tells whether anything was really lost, which decides the warning.
    const bool cut =
        value.size() > MaxPropertyChars && (kept = QELTText::Cut(value, MaxPropertyChars)).size() < value.size();
    // A missing property reads as empty text, so removing one that is not set ends here without a
    // write.
    if (Str(*Props, prop) == kept) {
        return;
    }
    if (cut) {
        engine::Log::Warning("QELTTracking: the user property \"" + QELTText::Cut(prop, CRUMB_NAME_CHARS) +
                             "\" is longer than " + std::to_string(MaxPropertyChars) + " characters; it is cut");
    }
    // The current map is never changed in place: a pending state write may still hold it. A
    // changed copy takes its place instead.
    auto changed = std::make_shared<QELTMap>(*Props);
    if (kept.empty()) {
        changed->Remove(prop);
    } else {
        changed->Set(std::string(prop), std::move(kept));
    }
    Props = std::move(changed);
    SaveState(false);
}

void TrackingImpl::SetEnabled(bool on) {
    Enabled = on;
    if (!on) {
        // Nothing recorded before the switch may leave the device afterwards: the batch in
        // flight is forgotten too, so a failed upload cannot put it back.
        _queue.Clear();
        _inflight.clear();
        _inflightBytes = 0;
        // With no batch number, a late FinishBatch returns at once.
        _inflightBatch = 0;
        _dirty = true;
    }
    // Both files are written with the urgent flag, so the choice and the emptied queue do not wait
    // for the next tick.
    SaveState(true);
    SaveQueue(true);
}

// Logs the foreground time since the last mark: 12.5 seconds become 12500. The mark moves even
// when nothing is logged, so no stretch is counted twice.
void TrackingImpl::LogEngagement() {
    double now = Now();
    auto elapsed = static_cast<std::int64_t>((now - _fgSince) * 1000.0);
    _fgSince = now;
    if (elapsed > 0 && _started) {
        LogEvent("user_engagement", QELTMap{{"engagement_time_msec", elapsed}}, NowMs());
    }
}

void TrackingImpl::Tick() {
    DrainErrors();
    double now = Now();
    // This timer is armed by SaveSoon and gathers a burst of events into one write. Rewriting the
    // marker with it refreshes its "alive" stamp and the trail.
    if (now >= _saveAt) {
        _saveAt = NEVER;
        SaveQueue(false);
        if (_fgRunning) {
            WriteRunning(true, false);
        }
    }
    if (now >= _nextTick) {
        // Counted from now, not from the missed time: with an interval of 10, a tick due at 100
        // that runs at 103 is next due at 113, and a long stall causes no burst.
        _nextTick = now + _opt.FlushInterval;
        Flush();
        if (_dirty) {
            SaveQueue(false);
        }
        if (_fgRunning) {
            WriteRunning(true, false);
        }
    }
    if (now >= _nextPing) {
        _nextPing = now + _opt.PingInterval;
        Ping(false);
    }
}

// The engagement event is logged before the save so that it reaches the file; the writes are
// urgent because the app may be ended in the background without another call.
void TrackingImpl::OnPause() {
    // A second pause without a resume must not move _pausedAt, or the stay would be measured too
    // short.
    if (_paused) {
        return;
    }
    _paused = true;
    LogEngagement();
    _pausedAt = Now();
    SaveQueue(true);
    Flush();
    _nextPing = NEVER;
    Ping(true);
    if (_started) {
        WriteRunning(false, true);
    }
}

// Returns false when the app was not paused, so a stray resume neither restarts the clock nor
// sends a ping.
bool TrackingImpl::OnResume() {
    if (!_paused) {
        return false;
    }
    _paused = false;
    // Restarts the engagement clock, so time in the background is not counted as use.
    _fgSince = Now();
    if (_started) {
        WriteRunning(true, false);
        // Measured on the monotonic clock: a device clock set back or forward meanwhile
        // neither hides a long stay nor invents one.
        if (_pausedAt >= 0 && Now() - _pausedAt > static_cast<double>(_opt.SessionTimeoutSec)) {
            StartSession(false);
        }
    }
    Flush();
    if (_started && _opt.PingInterval > 0) {
        _nextPing = Now() + _opt.PingInterval;
        Ping(false);
    }
    return true;
}

void TrackingImpl::OnQuit() {
    // When paused, OnPause has already logged the engagement; logging again would count the
    // background time.
    if (!_paused) {
        LogEngagement();
    }
    SaveQueue(true);
    if (_started) {
        WriteRunning(false, true);
    }
    SetCaptureErrors(false);
}

void TrackingImpl::Flush() {
    if (!CanSend()) {
        return;
    }
    _host.uplink->Flush(*this);
}

void TrackingImpl::Ping(bool offline) {
    if (!CanSend() || _opt.PingInterval <= 0) {
        return;
    }
    _host.uplink->Ping(*this, offline);
}

bool TrackingImpl::IsAllowedServer(std::string_view baseUrl) {
    constexpr std::string_view HTTPS = "https://";
    constexpr std::string_view HTTP = "http://";
    if (baseUrl.substr(0, HTTPS.size()) == HTTPS) {
        return baseUrl.size() > HTTPS.size();
    }
    if (baseUrl.substr(0, HTTP.size()) != HTTP) {
        return false;
    }
    std::string_view authority = baseUrl.substr(HTTP.size());
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // Whatever stands before an "@" is user information, not the host.
    if (std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    if (authority.empty()) {
        return false;
    }
    // An IPv6 host contains colons itself, so it ends at its bracket: "[::1]:8080" splits into
    // "[::1]" and ":8080". Without brackets the first colon ends the host.
    bool bracketed = authority.front() == '[';
    std::size_t hostEnd = bracketed ? authority.find(']') : authority.find(':');
    if (bracketed) {
        if (hostEnd == std::string_view::npos) {
            return false;
        }
        ++hostEnd;
    }
    std::string_view host = authority.substr(0, hostEnd);
    // When no colon was found, hostEnd is npos, which is beyond the size and gives an empty port.
    std::string_view port = hostEnd >= authority.size() ? std::string_view() : authority.substr(hostEnd);
    return IsPortText(port) && IsLoopbackHost(host);
}

void TrackingImpl::SaveSoon() {
    // Only the first unsaved event sets the time; later ones do not push it back, so a steady
    // stream cannot postpone the save for ever.
    if (_saveAt == NEVER) {
        _saveAt = Now() + SAVE_DELAY;
    }
}

void TrackingImpl::Save(const std::string& name, QELTFileWriter::Producer producer, bool now) {
    _writer->Save(name, std::move(producer), now);
}

void TrackingImpl::SaveState(bool now) {
    QELTMap state;
    state.Append("user_id", UserIdValue);
    state.Append("session_number", SessionNumber);
    // A placeholder that fixes the key's position; the producer fills it in, which leaves the deep
    // copy of the properties to the time of writing.
    state.Append("user_props", QELTValue());
    state.Append("enabled", Enabled);
    std::shared_ptr<const QELTMap> props = Props;
    Save(
        StateFile,
        [state = std::move(state), props]() mutable {
            state.Set("user_props", *props);
            return QELTJson::Serialize(state);
        },
        now);
}

// Writes the batch in flight ahead of the queue, so a run that ends during an upload still finds
// those events at the next start, oldest first. The snapshot copies pointers, not events.
void TrackingImpl::SaveQueue(bool now) {
    _dirty = false;
    std::vector<QELTEvent> snapshot;
    snapshot.reserve(_inflight.size() + _queue.size());
    snapshot.insert(snapshot.end(), _inflight.begin(), _inflight.end());
    snapshot.insert(snapshot.end(), _queue.events().begin(), _queue.events().end());
    Save(
        QueueFile, [snapshot = std::move(snapshot)] { return QueueText(snapshot); }, now);
}

// Describes the current run on disk. Pause and quit write false for "fg", so a file still saying
// true comes from a run that reached neither. _fgRunning also tells Tick whether to keep
// refreshing it.
void TrackingImpl::WriteRunning(bool fg, bool now) {
    _fgRunning = fg;
    QELTMap marker;
    marker.Append("fg", fg);
    marker.Append("engine_crash", false);
    marker.Append("session_id", SessionId);
    marker.Append("session_number", SessionNumber);
    marker.Append("app_version", AppVersion());
    marker.Append("alive", NowMs());
    marker.Append("screen", _lastScreen);
    marker.Append("crumbs", Crumbs());
    Save(
        RunFile, [marker = std::move(marker)] { return QELTJson::Serialize(marker); }, now);
}

std::vector<QELTEvent> TrackingImpl::CutBatch(std::size_t maxEvents) {
    // One batch at a time: nothing more is cut until FinishBatch has settled the current one.
    if (!_inflight.empty() || _queue.empty() || maxEvents == 0) {
        return {};
    }
    const std::size_t before = _queue.bytes();
    _inflight = _queue.TakeFront(maxEvents);
    // The bytes that left the queue: 900 before and 600 after make 300, which TrimQueue goes on
    // counting.
    _inflightBytes = before - _queue.bytes();
    _inflightBatch = ++_batchCounter;
    return _inflight;
}

void TrackingImpl::FinishBatch(bool requeue) {
    if (_inflightBatch == 0) {
        return;
    }
    // Cleared before TrimQueue runs, since the returned events are counted in the queue again and
    // would otherwise weigh double.
    _inflightBytes = 0;
    if (requeue && Enabled) {
        // Back at the front, to keep the oldest first; if events arrived meanwhile and a limit is
        // now exceeded, these are the first to be dropped.
        _queue.PushFront(_inflight);
        TrimQueue();
    }
    _inflight.clear();
    _inflightBatch = 0;
    _dirty = true;
}

QELTValue TrackingImpl::ReadJson(const std::string& name) const { return _writer->ReadJson(name); }

// Text is returned as it is and any other value as its JSON, so the number 42 gives "42"; a
// missing or null entry gives empty text.
std::string TrackingImpl::Str(const QELTMap& map, std::string_view key) {
    const QELTValue* value = map.Find(key);
    if (value == nullptr || value->IsNull()) {
        return "";
    }
    if (value->IsString()) {
        return value->AsString();
    }
    return QELTJson::Serialize(*value);
}

// Find is not checked because the constructor puts the key in and nothing here removes it. The
// reference points into _common, so copy it before the next Configure.
const std::string& TrackingImpl::AppVersion() const { return _common.Find("app_version")->AsString(); }

std::vector<QELTEvent> TrackingImpl::Queue() const {
    return std::vector<QELTEvent>(_queue.events().begin(), _queue.events().end());
}

QELTList TrackingImpl::Crumbs() const { return QELTList(_crumbs.begin(), _crumbs.end()); }

void TrackingImpl::SetCaptureErrors(bool on) { _host.errors->SetCaptureErrors(*this, on); }

void TrackingImpl::DrainErrors() { _host.errors->DrainErrors(*this); }

void TrackingImpl::CheckPreviousRun() { _host.errors->CheckPreviousRun(*this); }

}  // namespace game::analytics
