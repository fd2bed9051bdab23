#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

/// Android's historical process exit reasons (application exit information, API level 30 on).
class ProcessExitReasons {
public:
    /// One past exit of a process of the app.
    struct ExitInfo {
        std::string processName;
        /// When the process ended, Unix milliseconds.
        int64_t timestampMs = 0;
        /// The system's reason code (1 exit self, 2 signaled, 3 low memory, 4 crash, 5 native
        /// crash, 6 ANR, ...).
        int reason = 0;
        int status = 0;
        std::string description;
        /// The native crash or ANR trace, when the system kept one.
        std::optional<std::string> trace;
    };

    virtual ~ProcessExitReasons() = default;

    /// The newest exits of `packageName`'s processes, newest first, at most `maxCount`.
    virtual std::vector<ExitInfo> HistoricalExitReasons(const std::string& packageName, int maxCount) = 0;

    /// The source in use; the desktop stand-in unless Set() gave another.
    static ProcessExitReasons& Get();
    static void Set(std::shared_ptr<ProcessExitReasons> service);
};

}  // namespace sdk
