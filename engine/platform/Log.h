#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Kind of a log line. The order and meaning follow the game's log-received callback.
enum class LogType { Error, Assert, Warning, Log, Exception };

/// The engine-wide log hub. Every method is thread-safe.
///
/// Each line goes to stderr ("[W] text", its control characters escaped so that a text from
/// outside can neither forge a line nor drive the terminal) unless quiet, then to every log-received callback
/// on the thread that logged. Error, Assert and Exception lines carry a stack trace of the
/// caller; the others carry an empty one. A line a callback logs while being called is
/// written to stderr only, so a callback that logs cannot recurse.
class Log {
public:
    /// Receiver of every delivered line: message, stack trace text (one frame a line), kind.
    using Callback = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    /// Ordinary information line.
    static void Info(std::string_view message);
    /// Something unexpected that the program handles.
    static void Warning(std::string_view message);
    /// A failure; carries a stack trace.
    static void Error(std::string_view message);
    /// A broken assumption; carries a stack trace.
    static void Assert(std::string_view message);
    /// An exception that was caught and reported; carries a stack trace.
    static void Exception(std::string_view message);
    /// Writes a line of the given kind.
    static void Write(LogType type, std::string_view message);

    /// Registers a log-received callback; returns its id (never 0). Callbacks run on the
    /// logging thread, in registration order, and must be thread-safe.
    static int AddLogReceived(Callback callback);
    /// Unregisters a callback. When it returns, the callback no longer runs on any other
    /// thread. An unknown id is a no-op.
    static void RemoveLogReceived(int id);

    /// Drops lines less severe than `type` (Log < Warning < Error = Assert < Exception).
    /// Dropped lines reach neither stderr nor the callbacks. Default: LogType::Log (all).
    static void SetMinLevel(LogType type);
    /// The current minimum level.
    static LogType MinLevel();
    /// Silences (true) or restores (false) the stderr sink; callbacks still run.
    static void SetQuiet(bool quiet);
    /// True while the stderr sink is silenced.
    static bool IsQuiet();

    /// True for the kinds that carry a stack trace: Error, Assert and Exception.
    static bool IsErrorKind(LogType type);
    /// Severity rank used by SetMinLevel (0 = Log ... 3 = Exception).
    static int Severity(LogType type);
    /// Appends `text` with its control characters (below 0x20, and 0x7f) escaped: "\n", "\r",
    /// "\t", or "\x1b" and the like.
    static void AppendEscaped(std::string& out, std::string_view text);
    /// The stack of the calling thread, one frame a line ("function [module]"), innermost
    /// first, without the log hub's own frames.
    static std::string CaptureStackTrace();
};

}  // namespace engine
