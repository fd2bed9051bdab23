#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransport.h"

namespace engine {

/// The engine's asynchronous HTTP client. Requests run off the main thread; every completion
/// is delivered on the main thread by the frame loop (MainThread::Drain), never inside Send.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    /// Starts a request; returns its id (never 0). `onDone` runs exactly once, on the main thread.
    static uint64_t Send(HttpRequest request, Completion onDone);
    /// Stops a request; its completion still runs, with `aborted` set. Unknown ids are ignored.
    static void Abort(uint64_t id);
    /// Bytes of the answer received so far, 0 when unknown or done.
    static uint64_t ReceivedBytes(uint64_t id);
    /// Requests started whose completion has not run yet.
    static int PendingCount();
    /// Puts a transport in place (tests use a fake); nullptr brings back libcurl.
    static void UseTransport(std::shared_ptr<HttpTransport> transport);
    /// Stops the transport (aborting what runs) and forgets it; the next Send starts a new one.
    static void Reset();
};

}  // namespace engine
