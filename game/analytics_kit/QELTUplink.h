#pragma once

#include <functional>
#include <string>

namespace game::analytics {

class TrackingImpl;

/// The tracking core's traffic with the collection server: batch uploads, pings and the
/// server-configuration request. This base sends nothing: every event stays in the queue and
/// its file until a transport that derives from it is installed (QELTHost::uplink;
/// QELTHttpUplink is the kit's own). The core only calls it while tracking is enabled and an
/// allowed server address is configured.
///
/// A transport cuts a batch with TrackingImpl::CutBatch, sends it, and hands the outcome to
/// TrackingImpl::FinishBatch on the main thread.
class QELTUplink {
public:
    /// Outcome of a configuration request: answered is false when no HTTP answer came (no
    /// connection, time-out, abort); status and body are those of the answer.
    using ConfigDone = std::function<void(bool answered, int status, const std::string& body)>;

    virtual ~QELTUplink();
    /// Starts an upload of the queue's front batch if one may start now.
    virtual void Flush(TrackingImpl& core);
    /// Sends one ping; offline is true for the one sent when the app goes to the background.
    virtual void Ping(TrackingImpl& core, bool offline);
    /// Sends the server-configuration request with a JSON body. Returns whether it was sent;
    /// when it was, done runs once on the main thread, unless the core goes away first.
    virtual bool RequestConfig(TrackingImpl& core, std::string body, ConfigDone done);
    /// The core is going away: requests still in flight must complete without touching it.
    virtual void Detach();
};

}  // namespace game::analytics
