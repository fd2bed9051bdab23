/*
 * Reports errors of the running process and the crash of the previous one. While capture is on,
 * OnLog runs on the thread that logs, parses the top stack frame and queues a record under
 * m_errLock. DrainErrors later takes the queue and passes it through ReportError, which limits
 * repeats and sends the event. CheckPreviousRun reads the run marker, asks LastExitInfo why that
 * process ended, and sends one crash event unless the exit was the user's. The counters m_errSeen
 * and m_errTotal have no lock, so DrainErrors and Detach must not overlap.
 */
#include "game/analytics_kit/QELTErrorCapture.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "engine/platform/Clock.h"
#include "engine/platform/Md5.h"
#include "game/analytics_kit/QELTCrashReport.h"
#include "game/analytics_kit/QELTDesktopExitInfo.h"
#include "game/analytics_kit/QELTText.h"
#include "game/analytics_kit/TrackingImpl.h"

namespace game::analytics {

namespace {

constexpr std::string_view KIT_PREFIX = "game::analytics::";
// The runner is exempt from the kit's own frames, so an error whose place is there is still
// reported.
constexpr std::string_view RUNNER_PREFIX = "game::analytics::QELTRunner";
// Frames of the C++ runtime, the C library, the sanitizers and the engine: an error's place is
// the first frame below them.
constexpr std::string_view SKIPPED_PREFIXES[] = {
    "engine::", "std::",       "__gnu_cxx::", "__cxxabiv1::",  "__cxa_",       "__libc_",
    "__asan",   "__sanitizer", "__ubsan",     "__interceptor", "start_thread", "clone",
    "_start",   "/lib/",       "/lib64/",     "/usr/lib/",     "linux-vdso",   "[vdso]"};
// The index is the exit code, so the order is fixed and new names go at the end. The names become
// part of the crash fingerprint; renaming one splits its group.
constexpr const char* EXIT_REASONS[] = {"unknown",
                                        "exit_self",
                                        "signaled",
                                        "low_memory",
                                        "crash",
                                        "crash_native",
                                        "anr",
                                        "initialization_failure",
                                        "permission_change",
                                        "excessive_resource_usage",
                                        "user_requested",
                                        "user_stopped",
                                        "dependency_died",
                                        "other",
                                        "freezer",
                                        "package_state_change",
                                        "package_updated"};
constexpr int REASON_EXIT_SELF = 1;
constexpr int REASON_CRASH_NATIVE = 5;
constexpr int REASON_ANR = 6;
constexpr int REASON_OTHER = 13;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The engine writes frames as "function [module]"; the module says nothing about the place.
std::string_view WithoutModule(std::string_view frame) {
    // "Shop::Buy() [game]" becomes "Shop::Buy()". A text that consists only of the module part is
    // left alone, so the result is not empty for such a line.
    if (!frame.empty() && frame.back() == ']') {
        std::size_t open = frame.rfind(" [");
        if (open != std::string_view::npos && open > 0) {
            return frame.substr(0, open);
        }
    }
    return frame;
}

// Demangled template functions start with their return type ("void std::__invoke<...>(...)").
std::string_view WithoutReturnType(std::string_view frame) {
    // Drops words while a blank comes before the first "(" or "<": "static void Shop::Buy(int,
    // int)" loses two words and stops at "Shop::Buy(", as blanks inside the arguments belong to
    // the name. Without this the prefix tests would see "void" instead of the namespace.
    for (;;) {
        std::size_t space = frame.find(' ');
        std::size_t syntax = frame.find_first_of("(<");
        if (space == std::string_view::npos || space > syntax) {
            return frame;
        }
        frame.remove_prefix(space + 1);
    }
}

bool IsSkipped(std::string_view frame) {
    std::string_view name = WithoutReturnType(WithoutModule(frame));
    return std::any_of(std::begin(SKIPPED_PREFIXES), std::end(SKIPPED_PREFIXES),
                       [name](std::string_view prefix) { return StartsWith(name, prefix); });
}

// Decides whether OnLog drops an error. Without it, errors the kit logs about itself would be
// queued and reported as errors of the app.
bool IsOwn(std::string_view frame) {
    std::string_view name = WithoutReturnType(WithoutModule(frame));
    return StartsWith(name, KIT_PREFIX) && !StartsWith(name, RUNNER_PREFIX);
}

// `what` must not be empty, or the loop would not end.
std::string RemoveAll(std::string text, std::string_view what) {
    for (std::size_t at; (at = text.find(what)) != std::string::npos;) {
        text.erase(at, what.size());
    }
    return text;
}

// A whole run of digits becomes one sign, so "item 7 of 12" and "item 358 of 9" both give "item #
// of #" and share a fingerprint.
std::string DigitsAsHash(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // The cast matters: a negative char passed to isdigit is undefined, and bytes of UTF-8
        // text can be negative.
        if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            out += '#';
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
                ++i;
            }
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

const char* KindName(engine::LogType type) {
    switch (type) {
        case engine::LogType::Exception:
            return "exception";
        case engine::LogType::Assert:
            return "assert";
        default:
            return "error";
    }
}

// Reads a number from a marker or record that may be damaged; a missing key gives 0.
std::int64_t IntOf(const QELTMap& map, std::string_view key) {
    const QELTValue* value = map.Find(key);
    if (value == nullptr) {
        return 0;
    }
    if (value->IsInt()) {
        return value->AsInt();
    }
    double d = value->AsDouble(0);
    // Converting a double outside the 64-bit range is undefined. NaN fails both comparisons and
    // gives 0 as well.
    return d >= -9.2e18 && d <= 9.2e18 ? static_cast<std::int64_t>(d) : 0;
}

}  // namespace

// Falls back to the desktop provider for null, so LastExitInfo can use m_exits without a check.
QELTErrorCapture::QELTErrorCapture(std::shared_ptr<QELTExitInfoProvider> exits) : m_exits(std::move(exits)) {
    if (!m_exits) {
        m_exits = std::make_shared<QELTDesktopExitInfo>();
    }
}

QELTErrorCapture::~QELTErrorCapture() {
    // The hook holds `this`, so it has to be gone before the members are destroyed.
    if (m_hook != 0) {
        engine::Log::RemoveLogReceived(m_hook);
    }
}

void QELTErrorCapture::SetCaptureErrors(TrackingImpl&, bool on) {
    // A hook id of 0 stands for "not attached". Asking for the current state again does nothing,
    // so a second call with true cannot attach a second hook and double every record.
    if (on == (m_hook != 0)) {
        return;
    }
    if (on) {
        m_hook = engine::Log::AddLogReceived([this](const std::string& message, const std::string& stack,
                                                    engine::LogType type) { OnLog(message, stack, type); });
    } else {
        // Returns only when no other thread is inside the hook any more.
        engine::Log::RemoveLogReceived(m_hook);
        m_hook = 0;
    }
}

// Ends capture, drops what is queued without reporting it and resets both counters, so the limits
// start afresh if capture is turned on again.
void QELTErrorCapture::Detach() {
    // Removing the hook comes first so that nothing is queued after the clear. It must also happen
    // outside m_errLock: the removal waits for running OnLog calls, and those may be waiting for
    // that lock.
    if (m_hook != 0) {
        engine::Log::RemoveLogReceived(m_hook);
        m_hook = 0;
    }
    {
        std::lock_guard<std::mutex> lock(m_errLock);
        m_pendingErrors.clear();
    }
    m_errSeen.clear();
    m_errTotal = 0;
}

// May run on several threads at once, so it touches no member but the queue. The record is built
// before the lock is taken, which keeps other logging threads from waiting on the parsing.
void QELTErrorCapture::OnLog(const std::string& message, const std::string& stackTrace, engine::LogType type) {
    if (type != engine::LogType::Error && type != engine::LogType::Assert && type != engine::LogType::Exception) {
        return;
    }
    Frame top = ParseTopFrame(stackTrace);
    if (top.own) {
        return;
    }
    QELTMap record;
    // Six fields are set here and three more by ReportError.
    record.Reserve(9);
    record.Append("kind", KindName(type));
    record.Append("message", QELTText::Cut(message, MESSAGE_CHARS));
    record.Append("function", QELTText::Sanitize(top.function));
    record.Append("file", QELTText::Sanitize(top.file));
    record.Append("line", top.line);
    record.Append("stack", QELTText::Cut(stackTrace, STACK_CHARS));
    std::lock_guard<std::mutex> lock(m_errLock);
    // When the queue is full the newest error is dropped, so the first errors of a burst survive.
    if (m_pendingErrors.size() < static_cast<std::size_t>(TrackingImpl::MaxPendingErrors)) {
        m_pendingErrors.push_back(std::move(record));
    }
}

std::size_t QELTErrorCapture::PendingCount() const {
    std::lock_guard<std::mutex> lock(m_errLock);
    return m_pendingErrors.size();
}

// Swaps the queue out under the lock and reports without it. An error logged during reporting can
// then enter OnLog on this same thread; with the lock still held that would deadlock, as
// std::mutex is not recursive.
void QELTErrorCapture::DrainErrors(TrackingImpl& core) {
    std::vector<QELTMap> batch;
    {
        std::lock_guard<std::mutex> lock(m_errLock);
        if (m_pendingErrors.empty()) {
            return;
        }
        batch.swap(m_pendingErrors);
    }
    for (QELTMap& record : batch) {
        try {
            ReportError(core, std::move(record));
        } catch (...) {
            // One bad record must not keep the others from being reported.
        }
    }
}

// Kind "error", place "Shop.cpp:42" and message "item 17 missing" give the key
// "error|Shop.cpp:42|item # missing". Digits are replaced before the cut, so numbers of different
// length do not shift where the message ends. The line number in the place is kept and does
// separate errors. The result is the first 16 hex digits of the MD5.
std::string QELTErrorCapture::Fingerprint(std::string_view kind, std::string_view place, std::string_view message) {
    std::string normalised = QELTText::Cut(DigitsAsHash(message), FINGERPRINT_MESSAGE_CHARS);
    std::string key;
    key.reserve(kind.size() + place.size() + normalised.size() + 2);
    key.append(kind).append("|").append(place).append("|").append(normalised);
    return Md5(key).substr(0, 16);
}

void QELTErrorCapture::ReportError(TrackingImpl& core, QELTMap record) {
    // Past the process cap nothing more is reported, so new fingerprints are not even counted
    // (an app logging unique errors forever must not grow this map forever).
    if (m_errTotal >= TrackingImpl::MaxErrorsPerSession) {
        return;
    }
    std::string file = TrackingImpl::Str(record, "file");
    std::string place = file.empty() ? TrackingImpl::Str(record, "function")
                                     : file.substr(file.rfind('/') + 1) + ":" + std::to_string(IntOf(record, "line"));
    std::string fingerprint =
        Fingerprint(TrackingImpl::Str(record, "kind"), place, TrackingImpl::Str(record, "message"));
    // The count includes this error and goes on past the limit. Repeats that are held back do not
    // use up the session total, which grows only below.
    int count = ++m_errSeen[fingerprint];
    if (count > TrackingImpl::MaxSameError) {
        return;
    }
    ++m_errTotal;
    record.Set("fingerprint", fingerprint);
    record.Set("occurrence", count);
    record.Set("screen", core.LastScreen());
    // The time is that of the report, not of the log call, since the queued record carries none.
    core.LogEvent("app_error", std::move(record), engine::Clock::UtcNowUnixMs());
}

// Takes the first line that is not runtime or engine code as the place of the error. An empty
// stack gives an empty frame.
QELTErrorCapture::Frame QELTErrorCapture::ParseTopFrame(std::string_view stack) {
    std::string_view first;
    std::string_view top;
    std::size_t pos = 0;
    while (pos < stack.size()) {
        std::size_t newline = stack.find('\n', pos);
        std::string_view line =
            stack.substr(pos, newline == std::string_view::npos ? std::string_view::npos : newline - pos);
        pos = newline == std::string_view::npos ? stack.size() : newline + 1;
        line = QELTText::Trim(line);
        // Checked after trimming, so indented "at " lines are recognised too.
        if (StartsWith(line, "at ")) {
            line.remove_prefix(3);
        }
        if (line.empty()) {
            continue;
        }
        if (first.empty()) {
            first = line;
        }
        if (!IsSkipped(line)) {
            top = line;
            break;
        }
    }
    if (top.empty()) {
        // If every line is skipped, the first one still serves as the place. The own test is not
        // made for it, so such an error is not dropped on that ground.
        return first.empty() ? Frame{} : ParseFrame(first);
    }
    Frame frame = ParseFrame(top);
    frame.own = IsOwn(top);
    return frame;
}

QELTErrorCapture::Frame QELTErrorCapture::ParseFrame(std::string_view text) {
    text = WithoutModule(text);
    Frame frame;
    std::size_t p = text.rfind("(at ");
    if (p == std::string_view::npos) {
        p = text.rfind(" in ");
    }
    // A marker at position 0 has no function before it, so the whole text is then taken as the
    // function.
    bool located = p != std::string_view::npos && p > 0;
    std::string_view function = located ? QELTText::Trim(text.substr(0, p)) : text;
    std::size_t cut = function.find(" (");
    if (cut == std::string_view::npos) {
        cut = function.find('(');
    }
    // A bracket at position 0, as in "(anonymous namespace)::Run", belongs to the name; cutting
    // there would leave nothing.
    if (cut != std::string_view::npos && cut > 0) {
        function = function.substr(0, cut);
    }
    frame.function = std::string(function);
    if (!located) {
        return frame;
    }
    std::string location = RemoveAll(RemoveAll(std::string(text.substr(p)), "(at "), " in ");
    location = std::string(QELTText::Trim(location));
    while (!location.empty() && location.back() == ')') {
        location.pop_back();
    }
    std::string file = location;
    std::int64_t line = 0;
    // The last colon is used, so the one after a drive letter in "C:/src/a.cpp:12" stays in the
    // file name.
    std::size_t colon = location.rfind(':');
    if (colon != std::string::npos && colon > 0) {
        file = location.substr(0, colon);
        std::string_view digits = QELTText::Trim(std::string_view(location).substr(colon + 1));
        std::int64_t parsed = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
        line = error == std::errc() && end == digits.data() + digits.size() ? parsed : 0;
    }
    std::replace(file.begin(), file.end(), '\\', '/');
    // A name in angle brackets such as "<unknown>" is no real file. Leaving it out makes
    // ReportError use the function as the place.
    if (file.empty() || file.front() == '<') {
        return frame;
    }
    frame.file = std::move(file);
    frame.line = line;
    return frame;
}

std::string QELTErrorCapture::Md5(std::string_view text) { return engine::Md5::Hex(text); }

std::string QELTErrorCapture::ExitReasonName(int code) {
    // Code 14 gives "freezer"; codes outside the table, also negative ones, keep their number, as
    // in "reason_17".
    if (code >= 0 && code < static_cast<int>(std::size(EXIT_REASONS))) {
        return EXIT_REASONS[code];
    }
    return "reason_" + std::to_string(code);
}

// True means the end of the process is not reported as a crash at all, so a code added here
// silences its reports.
bool QELTErrorCapture::IsUserExit(int code, int status, std::string_view description) {
    switch (code) {
        case REASON_EXIT_SELF:
            return status == 0;
        // By EXIT_REASONS these are permission_change, user_requested, user_stopped,
        // package_state_change and package_updated.
        case 8:
        case 10:
        case 11:
        case 15:
        case 16:
            return true;
        case REASON_OTHER:
            // The code for "other" covers many causes, so only the description can tell that the
            // task was removed; case is ignored.
            return ToLower(description).find("remove task") != std::string::npos;
        default:
            return false;
    }
}

// Uses the first record of the main process and expects the newest first. With no fitting record
// the result stays as constructed, and the caller sends the generic message.
QELTErrorCapture::ExitInfo QELTErrorCapture::LastExitInfo(std::int64_t aliveMs) {
    ExitInfo info;
    try {
        std::string package = m_exits->PackageName();
        std::vector<QELTExitRecord> records = m_exits->HistoricalExits(MAX_EXIT_RECORDS);
        if (records.size() > static_cast<std::size_t>(MAX_EXIT_RECORDS)) {
            records.resize(MAX_EXIT_RECORDS);
        }
        for (const QELTExitRecord& record : records) {
            if (record.processName != package) {
                continue;  // another process of the app
            }
            // EXIT_WINDOW_MS allows for an exit stamped somewhat before the marker's last alive
            // time. Given the order, later records would be older still.
            if (record.timestampMs < aliveMs - EXIT_WINDOW_MS) {
                break;  // the newest exit of the main process is older than the marker
            }
            std::string description = record.description ? QELTText::Cut(*record.description, DESCRIPTION_CHARS) : "";
            info.reason = ExitReasonName(record.reason);
            info.description = description;
            // Sees the description already cut, so the words it searches for must lie within
            // DESCRIPTION_CHARS.
            info.userExit = IsUserExit(record.reason, record.status, description);
            if (record.reason == REASON_CRASH_NATIVE || record.reason == REASON_ANR) {
                // Has its own handler so that a trace that fails to open or parse costs only the
                // trace; the reason and description set above remain.
                try {
                    std::unique_ptr<std::istream> trace = record.openTrace ? record.openTrace() : nullptr;
                    info.trace = QELTCrashReport::Read(trace.get(), record.reason);
                } catch (...) {
                    info.trace = QELTValue();
                }
            }
            break;
        }
    } catch (...) {
        // The system's records could not be read: keep what was learnt so far.
    }
    return info;
}

// Stops without a report when the marker is missing or not a map, when its "fg" is not true, or
// when the exit was the user's.
void QELTErrorCapture::CheckPreviousRun(TrackingImpl& core) {
    QELTValue markerValue = core.ReadJson(TrackingImpl::RunFile);
    if (!markerValue.IsMap()) {
        return;
    }
    const QELTMap& marker = markerValue.AsMap();
    const QELTValue* fg = marker.Find("fg");
    if (fg == nullptr || !fg->IsBool() || !fg->AsBool()) {
        return;
    }
    std::int64_t alive = IntOf(marker, "alive");
    ExitInfo exit = LastExitInfo(alive);
    if (exit.userExit) {
        return;
    }

    // The marker's own crumbs, at most as many as the kit keeps, so a damaged marker cannot
    // make the report too big to upload.
    QELTList crumbs;
    if (const QELTValue* list = marker.Find("crumbs"); list != nullptr && list->IsList()) {
        for (const QELTValue& crumb : list->AsList()) {
            if (crumb.IsMap()) {
                crumbs.push_back(crumb);
            }
        }
        if (crumbs.size() > TrackingImpl::MaxCrumbs) {
            // Removes from the front, which keeps the last entries of the list.
            crumbs.erase(crumbs.begin(), crumbs.end() - static_cast<std::ptrdiff_t>(TrackingImpl::MaxCrumbs));
        }
    }
    std::string lastEvent;
    for (auto it = crumbs.rbegin(); it != crumbs.rend(); ++it) {
        std::string name = TrackingImpl::Str(it->AsMap(), "e");
        // Errors are passed over so that a crash is grouped by what the app was doing, not by an
        // error reported just before it. The cast to a map holds because only maps were copied
        // above.
        if (name != "app_error") {
            lastEvent = name;
            break;
        }
    }

    // Without a trace the reason and last event form the group: "crash|low_memory|level_start", or
    // "crash|level_start" when no reason is known.
    std::string key = "crash|" + (exit.reason.empty() ? "" : exit.reason + "|") + lastEvent;
    std::string message = std::string(CRASH_MESSAGE) + (exit.reason.empty() ? "" : " (" + exit.reason + ")");
    const QELTMap& trace = exit.trace.AsMap();
    // A trace replaces both key and message, so the last event no longer affects the grouping.
    // ANRs take this path too and also get the "native|" prefix, with the reason telling them
    // apart.
    if (exit.trace.IsMap()) {
        key = "native|" + exit.reason + "|" + TrackingImpl::Str(trace, "fingerprint_key");
        message = TrackingImpl::Str(trace, "message");
    }
    const QELTValue* buildIds = trace.Find("build_ids");

    QELTMap params;
    params.Reserve(16);
    params.Append("fingerprint", Md5(key).substr(0, 16));
    params.Append("message", message);
    params.Append("stack", TrackingImpl::Str(trace, "stack"));
    params.Append("signal", TrackingImpl::Str(trace, "signal"));
    params.Append("abort_message", TrackingImpl::Str(trace, "abort_message"));
    params.Append("crash_thread", TrackingImpl::Str(trace, "crash_thread"));
    params.Append("build_ids", buildIds != nullptr && buildIds->IsMap() ? buildIds->AsMap() : QELTMap());
    params.Append("exit_reason", exit.reason);
    params.Append("exit_description", exit.description);
    params.Append("last_event", lastEvent);
    params.Append("screen", TrackingImpl::Str(marker, "screen"));
    params.Append("engine_crash", false);
    params.Append("prev_session_number", IntOf(marker, "session_number"));
    params.Append("prev_app_version", TrackingImpl::Str(marker, "app_version"));
    params.Append("last_alive", alive);
    params.Append("crumbs", std::move(crumbs));
    // Stamped with the present run's time; "last_alive" carries the time known from the previous
    // run.
    core.LogEvent("app_crash", std::move(params), engine::Clock::UtcNowUnixMs());
}

}  // namespace game::analytics
