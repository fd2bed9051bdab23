/*
 * Registers a callback with the log hub for the object's lifetime and stores each delivered line
 * under a mutex, which the queries take as well.
 */
#include "engine/platform/LogCapture.h"

#include <algorithm>

namespace engine {

// The quiet state is read before it is changed, so nested captures that end in reverse order each
// put back what they found.
LogCapture::LogCapture(bool silenceStderr) : m_wasQuiet(Log::IsQuiet()), m_silenced(silenceStderr) {
    if (m_silenced) Log::SetQuiet(true);
    // The callback holds `this`, so the object must stay in place; copying is deleted.
    m_id = Log::AddLogReceived([this](const std::string& message, const std::string& stackTrace, LogType type) {
        Record(message, stackTrace, type);
    });
}

LogCapture::~LogCapture() {
    // Must come first: it waits for a Record running on another thread, which would otherwise
    // touch destroyed members.
    Log::RemoveLogReceived(m_id);
    if (m_silenced) Log::SetQuiet(m_wasQuiet);
}

void LogCapture::Record(const std::string& message, const std::string& stackTrace, LogType type) {
    std::lock_guard lock(m_mutex);
    m_entries.push_back({message, stackTrace, type});
}

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    std::lock_guard lock(m_mutex);
    return m_entries;
}

int LogCapture::Count(LogType type) const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [type](const Entry& e) { return e.type == type; }));
}

bool LogCapture::Contains(LogType type, std::string_view text) const {
    std::lock_guard lock(m_mutex);
    // An empty `text` matches every entry of the kind, as find then returns 0.
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return e.type == type && e.message.find(text) != std::string::npos; });
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(m_mutex);
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return e.message.find(text) != std::string::npos; });
}

void LogCapture::Clear() {
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

}  // namespace engine
