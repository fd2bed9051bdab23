/*
 * Filters each line by severity, writes it to stderr and then hands it to the registered receivers
 * on the calling thread. Write works on a copy of the receiver list, so callbacks run with no lock
 * held and may themselves log, add or remove receivers. A receiver's in-flight count and removed
 * flag, both guarded by g_receiversMutex, let RemoveLogReceived wait until no other thread is
 * inside the callback. The stack trace is built once per line, and only when there is a receiver
 * to get it.
 */
#include "engine/platform/Log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

namespace {

struct Receiver {
    int id = 0;
    Log::Callback callback;
    // Number of threads now inside the callback; guarded by g_receiversMutex, as is `removed`.
    int inFlight = 0;
    bool removed = false;
};

std::mutex g_receiversMutex;
// Shared by the removals of all receivers, so it is signalled with notify_all and each waiter
// checks its own count.
std::condition_variable g_receiverIdle;
std::vector<std::shared_ptr<Receiver>> g_receivers;
int g_nextId = 1;

std::mutex g_stderrMutex;
std::atomic<bool> g_quiet{false};
std::atomic<int> g_minLevel{static_cast<int>(LogType::Log)};

// Set while this thread runs callbacks: a line logged from a callback skips the callbacks.
thread_local bool t_dispatching = false;
// The receiver this thread is running, so removing it from inside itself does not wait forever.
thread_local const Receiver* t_current = nullptr;

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Error:
            return "[E] ";
        case LogType::Assert:
            return "[A] ";
        case LogType::Warning:
            return "[W] ";
        case LogType::Log:
            return "[I] ";
        case LogType::Exception:
            return "[X] ";
    }
    return "[?] ";
}

// Builds the whole line first and writes it with one call under the lock, so lines from different
// threads do not mix. It looks at neither the quiet flag nor the minimum level; Write does that.
void WriteStderr(LogType type, std::string_view message) {
    std::string line = Prefix(type);
    Log::AppendEscaped(line, message);
    line.push_back('\n');
    std::lock_guard lock(g_stderrMutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string Demangle(const char* name) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    // A name that is not a mangled C++ one, such as "main", is returned as it is.
    if (status != 0 || demangled == nullptr) return name;
    std::string result = demangled;
    std::free(demangled);
    return result;
}

std::string FileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsSystemLibrary(const std::string& path) {
    // rfind with position 0 can match only at the start, so this is a prefix test.
    return path.rfind("/lib/", 0) == 0 || path.rfind("/lib64/", 0) == 0 || path.rfind("/usr/", 0) == 0;
}

// backtrace_symbols gives "module(mangled+0x1f) [0xaddr]"; we keep "function [module file
// name]". Traces travel in error reports, so the folders of the install (which name the
// player's home folder) stay out; frames without a name keep a system library's path only.
std::string FormatFrame(const std::string& symbol) {
    const auto open = symbol.find('(');
    // Searching from the parenthesis passes over a '+' in the folder names, as in
    // "/opt/c++/game(_Z3foov+0x1f)".
    const auto plus = symbol.find('+', open == std::string::npos ? 0 : open);
    const auto close = symbol.find(')', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos) return symbol;
    const std::string module = symbol.substr(0, open);
    // For "/opt/game(_Z3foov+0x1f) [0x55]" the name is "_Z3foov" and the result "foo() [game]".
    // Without an offset the name runs up to the closing parenthesis.
    const auto nameEnd = (plus != std::string::npos && plus < close) ? plus : close;
    const std::string name = symbol.substr(open + 1, nameEnd - open - 1);
    // With no name, "/opt/game(+0x1f) [0x55]" becomes "game(+0x1f) [0x55]", which keeps the offset
    // for a later lookup.
    if (name.empty()) return IsSystemLibrary(module) ? symbol : FileNameOf(module) + symbol.substr(open);
    return Demangle(name.c_str()) + " [" + FileNameOf(module) + "]";
}

void Deliver(const std::shared_ptr<Receiver>& receiver, const std::string& message, const std::string& trace,
             LogType type) {
    {
        std::lock_guard lock(g_receiversMutex);
        // The caller's snapshot may still hold a receiver that has since been removed. Testing the
        // flag and raising the count under one lock means a removal either stops this call or
        // waits for it.
        if (receiver->removed) return;
        ++receiver->inFlight;
    }
    t_current = receiver.get();
    // Nothing may escape from here: the count would stay raised and block a later removal, and
    // Write would leave t_dispatching set for this thread.
    try {
        receiver->callback(message, trace, type);
    } catch (const std::exception& e) {
        // Written straight to stderr, so it shows even in quiet mode.
        WriteStderr(LogType::Exception, std::string("Log: a log-received callback threw: ") + e.what());
    } catch (...) {
        WriteStderr(LogType::Exception, "Log: a log-received callback threw");
    }
    t_current = nullptr;
    std::lock_guard lock(g_receiversMutex);
    --receiver->inFlight;
    // Only a removal waits, and it sets the flag before waiting, so other deliveries need no
    // signal.
    if (receiver->removed) g_receiverIdle.notify_all();
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogType::Log, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Assert(std::string_view message) { Write(LogType::Assert, message); }
void Log::Exception(std::string_view message) { Write(LogType::Exception, message); }

void Log::Write(LogType type, std::string_view message) {
    // Compares ranks, not enum values: LogType lists Error first, yet its rank is 2 and that of
    // Log 0.
    if (Severity(type) < Severity(MinLevel())) return;
    if (!g_quiet.load()) WriteStderr(type, message);
    if (t_dispatching) return;

    std::vector<std::shared_ptr<Receiver>> snapshot;
    {
        // The shared pointers keep each receiver alive even if it is unregistered during the loop
        // below. One added meanwhile gets its first call with a later line.
        std::lock_guard lock(g_receiversMutex);
        snapshot = g_receivers;
    }
    if (snapshot.empty()) return;

    const std::string text(message);
    const std::string trace = IsErrorKind(type) ? CaptureStackTrace() : std::string();
    t_dispatching = true;
    for (const auto& receiver : snapshot) Deliver(receiver, text, trace, type);
    t_dispatching = false;
}

int Log::AddLogReceived(Callback callback) {
    auto receiver = std::make_shared<Receiver>();
    receiver->callback = std::move(callback);
    std::lock_guard lock(g_receiversMutex);
    receiver->id = g_nextId++;
    g_receivers.push_back(receiver);
    return receiver->id;
}

void Log::RemoveLogReceived(int id) {
    std::unique_lock lock(g_receiversMutex);
    const auto it = std::find_if(g_receivers.begin(), g_receivers.end(), [id](const auto& r) { return r->id == id; });
    if (it == g_receivers.end()) return;
    // Keeps the receiver alive after the erase, for the flag and the wait.
    const std::shared_ptr<Receiver> receiver = *it;
    g_receivers.erase(it);
    receiver->removed = true;
    // A callback that removes itself is counted once in inFlight by its own call, which cannot end
    // while we wait here. It therefore waits for 1 rather than 0.
    const int own = (t_current == receiver.get()) ? 1 : 0;
    // The wait releases the mutex, which Deliver needs to lower the count.
    g_receiverIdle.wait(lock, [&] { return receiver->inFlight <= own; });
}

void Log::SetMinLevel(LogType type) { g_minLevel.store(static_cast<int>(type)); }
LogType Log::MinLevel() { return static_cast<LogType>(g_minLevel.load()); }
void Log::SetQuiet(bool quiet) { g_quiet.store(quiet); }
bool Log::IsQuiet() { return g_quiet.load(); }

bool Log::IsErrorKind(LogType type) {
    return type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
}

int Log::Severity(LogType type) {
    switch (type) {
        case LogType::Log:
            return 0;
        case LogType::Warning:
            return 1;
        case LogType::Error:
        case LogType::Assert:
            return 2;
        case LogType::Exception:
            return 3;
    }
    return 0;
}

void Log::AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    out.reserve(out.size() + text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable.
        if (byte >= 0x20 && byte != 0x7f) {
            out.push_back(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += "\\x";
            // Two digits, high half first: 0x1b is written as \x1b.
            out.push_back(HEX[byte >> 4]);
            out.push_back(HEX[byte & 0xf]);
        }
    }
}

std::string Log::CaptureStackTrace() {
    constexpr int MAX_FRAMES = 64;
    void* frames[MAX_FRAMES];
    const int count = backtrace(frames, MAX_FRAMES);
    char** symbols = backtrace_symbols(frames, count);
    if (symbols == nullptr) return {};
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) lines.push_back(FormatFrame(symbols[i]));
    // The strings live in the one block that backtrace_symbols allocated, so this single call
    // frees them all.
    std::free(symbols);

    // Start below the hub's own frames. A sanitizer may add frames of its own on top of them.
    size_t first = 0;
    // The last match among the top 8 frames wins: with CaptureStackTrace, Write and Error at 0, 1
    // and 2, the trace starts at 3. With no match it is kept whole.
    for (size_t i = 0; i < lines.size() && i < 8; ++i) {
        if (lines[i].rfind("engine::Log::", 0) == 0) first = i + 1;
    }
    std::string trace;
    for (size_t i = first; i < lines.size(); ++i) {
        trace += lines[i];
        trace.push_back('\n');
    }
    return trace;
}

}  // namespace engine
