#pragma once

#include <string>
#include <string_view>

namespace game {

/// The game's log writer: information, debug and error lines with colour tags, all written to
/// the engine's ordinary log. Each kind has its switch, on from program start.
class AppLogger {
public:
    AppLogger() = delete;

    static inline bool m_showInfo = true;
    static inline bool m_showDebug = true;
    static inline bool m_showError = true;
    /// Whether identifiers (user ids, app set id, attribution ids, push tokens) may appear in
    /// log lines. Off by default so they never reach a release log; a developer switches it on.
    static inline bool m_logIdentifiers = false;

    /// Text that stands in a log line for an identifier that may not be logged.
    static constexpr const char* HIDDEN_IDENTIFIER = "<hidden>";

    /// Writes "<color=white>INFO:</color> " + message when m_showInfo is on.
    static void Info(std::string_view message);
    /// Writes "<color=orange>DEBUG:</color> " + message when m_showDebug is on.
    static void Debug(std::string_view message);
    /// Writes "<color=red>ERROR:</color> " + message when m_showError is on.
    static void Error(std::string_view message);
    /// The identifier itself when m_logIdentifiers is on, else HIDDEN_IDENTIFIER (an empty
    /// identifier stays empty, so a missing one still reads as missing).
    static std::string Identifier(std::string_view id);
};

}  // namespace game
