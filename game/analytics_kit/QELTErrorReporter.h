#pragma once

namespace game::analytics {

class TrackingImpl;

/// The tracking core's error and crash reporting: capture of logged errors as "app_error"
/// and the previous-run check that records "app_crash". This base captures and reports
/// nothing; a reporter that derives from it (QELTErrorCapture) is installed through QELTHost::errors.
class QELTErrorReporter {
public:
    virtual ~QELTErrorReporter();
    /// Installs (true) or removes (false) the log hook; nothing when the state does not change.
    virtual void SetCaptureErrors(TrackingImpl& core, bool on);
    /// Reports the errors captured since the last frame (main thread, every tick).
    virtual void DrainErrors(TrackingImpl& core);
    /// Once, at the first configuration: reads the running marker the previous process left
    /// and reports a crash when it ended in the foreground. Runs after the new session has
    /// started and before the marker is rewritten.
    virtual void CheckPreviousRun(TrackingImpl& core);
    /// The core is going away: the log hook must be removed.
    virtual void Detach();
};

}  // namespace game::analytics
