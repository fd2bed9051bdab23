#pragma once

namespace game::analytics {

class TrackingImpl;

/// The tracking core's traffic with the collection server: batch uploads and pings.
/// This base sends nothing: every event stays in the queue and its file until a transport
/// that derives from it is installed (QELTHost::uplink). The core only calls it while
/// tracking is enabled and a server address is configured.
///
/// A transport cuts a batch with TrackingImpl::CutBatch, sends it, and hands the outcome to
/// TrackingImpl::FinishBatch on the main thread.
class QELTUplink {
public:
    virtual ~QELTUplink();
    /// Starts an upload of the queue's front batch if one may start now.
    virtual void Flush(TrackingImpl& core);
    /// Sends one ping; offline is true for the one sent when the app goes to the background.
    virtual void Ping(TrackingImpl& core, bool offline);
    /// The core is going away: requests still in flight must complete without touching it.
    virtual void Detach();
};

} // namespace game::analytics
