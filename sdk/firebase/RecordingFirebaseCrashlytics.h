#pragma once

#include "sdk/firebase/FirebaseCrashlytics.h"

namespace sdk {

/// Crash reporting that only remembers: on a desktop there is no crash server, so the desktop
/// stand-in and the tests' fake are the same. Nothing is logged (the user id is an identifier).
class RecordingFirebaseCrashlytics : public FirebaseCrashlytics {
public:
    void SetUserId(const std::string& id) override { userId = id; }
    void Log(const std::string& message) override { lines.push_back(message); }
    void RecordException(const std::string& message) override { exceptions.push_back(message); }

    std::string userId;
    std::vector<std::string> lines;
    std::vector<std::string> exceptions;
};

}  // namespace sdk
