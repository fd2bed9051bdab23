#pragma once

namespace game::analytics {

/// Server configuration of the kit (values, rules and in-app messages fetched from the
/// collection server). Not fetched yet: these are the hooks the facade and the runner call,
/// and each does nothing, so no request leaves the device. A fetch must send nothing while
/// tracking is disabled (TrackingImpl::Enabled); the facade already skips the resume fetch then.
class QELTRemoteConfig {
public:
    /// Earliest start-up stage: forgets everything.
    static void ResetStatics();
    /// After the core is created: loads the cached configuration.
    static void Init();
    /// After each QELTTracking::Configure: the first fetch.
    static void OnConfigured();
    /// Every frame, after the core's tick.
    static void Tick();
    /// On return to the foreground after a pause.
    static void Fetch();
};

} // namespace game::analytics
