#pragma once

#include <algorithm>

#include "sdk/android/ProcessExitReasons.h"

namespace sdk {

/// Exit reasons on a desktop (none are known) and in tests (`exits`, newest first).
class RecordingProcessExitReasons : public ProcessExitReasons {
public:
    std::vector<ExitInfo> HistoricalExitReasons(const std::string& packageName, int maxCount) override {
        askedFor.push_back(packageName);
        std::vector<ExitInfo> result(exits.begin(),
                                     exits.begin() + std::min<size_t>(exits.size(), std::max(maxCount, 0)));
        return result;
    }

    std::vector<ExitInfo> exits;
    std::vector<std::string> askedFor;
};

}  // namespace sdk
