#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

/// Records every log line delivered while it lives (from any thread); by default it also
/// silences stderr for that time. Meant for tests that check what was logged.
class LogCapture {
public:
    /// One delivered line.
    struct Entry {
        std::string message;
        std::string stackTrace;
        LogType type = LogType::Log;
    };

    /// Starts recording; `silenceStderr` quiets the stderr sink until destruction.
    explicit LogCapture(bool silenceStderr = true);
    /// Stops recording and restores the stderr sink as it was.
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// A copy of the lines recorded so far, in delivery order.
    std::vector<Entry> Entries() const;
    /// Number of recorded lines of one kind.
    int Count(LogType type) const;
    /// True when a recorded line of the given kind contains `text`.
    bool Contains(LogType type, std::string_view text) const;
    /// True when any recorded line contains `text`.
    bool Contains(std::string_view text) const;
    /// Forgets the lines recorded so far.
    void Clear();

private:
    void Record(const std::string& message, const std::string& stackTrace, LogType type);

    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
    bool m_wasQuiet = false;
    bool m_silenced = false;
    int m_id = 0;
};

}  // namespace engine
