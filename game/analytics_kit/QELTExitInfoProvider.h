#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::analytics {

/// One historical exit of an app process, as the operating system keeps it (Android 11 and
/// later: ApplicationExitInfo).
struct QELTExitRecord {
    /// Name of the process that ended.
    std::string processName;
    /// When it ended, Unix milliseconds.
    std::int64_t timestampMs = 0;
    /// The system's reason code (0 unknown, 1 exit_self, ..., 5 native crash, 6 ANR, ...).
    int reason = 0;
    /// Exit status or signal number.
    int status = 0;
    /// The system's description; none when it gave none.
    std::optional<std::string> description;
    /// Opens the trace kept with the exit (tombstone or ANR dump); empty, or a null stream,
    /// when there is none. May throw.
    std::function<std::unique_ptr<std::istream>()> openTrace;
};

/// Where the kit learns how earlier processes of the app ended. Implementations may throw;
/// the kit then reports the crash without those details.
class QELTExitInfoProvider {
public:
    virtual ~QELTExitInfoProvider();
    /// The app's package name, which is also the name of its main process.
    virtual std::string PackageName() = 0;
    /// The most recent exits of the app's processes, newest first, at most maxRecords; empty
    /// where the system keeps no such history.
    virtual std::vector<QELTExitRecord> HistoricalExits(int maxRecords) = 0;
};

}  // namespace game::analytics
