#pragma once

#include <string>

namespace game::analytics {

/// Tunable settings handed to QELTTracking::Configure. A new record holds the defaults.
struct QELTOptions {
    /// User identifier to adopt at configuration; empty keeps the stored one.
    std::string UserId;
    /// Replaces the "app_version" common property when not empty.
    std::string AppVersion;
    /// Period of the upload-and-save tick, in seconds.
    float FlushInterval = 15;
    /// Most events in one upload; an append that brings the queue to this size uploads at once.
    int BatchSize = 50;
    /// Most events kept waiting; the oldest are dropped beyond it.
    int MaxQueue = 2000;
    /// A background stay longer than this (seconds) starts a new session on return.
    int SessionTimeoutSec = 1800;
    /// Period of the ping request in seconds; 0 or less disables pings.
    float PingInterval = 60;
    /// Report the app's logged errors, assertions and exceptions as events.
    bool CaptureErrors = true;
    /// Time-out of one batch upload, in seconds.
    float UploadTimeoutSec = 15;
    /// Time-out of one ping, in seconds.
    float PingTimeoutSec = 10;
    /// Time-out of one server-configuration request, in seconds.
    float ConfigTimeoutSec = 15;
};

}  // namespace game::analytics
