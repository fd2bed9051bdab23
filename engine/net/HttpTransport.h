#pragma once

#include <cstdint>
#include <functional>

#include "engine/net/HttpRequest.h"

namespace engine {

/// Carries requests to servers. The HTTP client hands every request to one transport; the real
/// one runs libcurl on a thread of its own, tests put a fake in its place.
class HttpTransport {
public:
    using Done = std::function<void(HttpResponse)>;
    virtual ~HttpTransport() = default;
    /// Starts a request; `done` may be called on any thread, exactly once (also after Abort).
    virtual void Start(uint64_t id, HttpRequest request, Done done) = 0;
    /// Stops a running request; its `done` gets a response with `aborted` set.
    virtual void Abort(uint64_t id) = 0;
    /// Bytes of the answer body received so far (for progress watches).
    virtual uint64_t ReceivedBytes(uint64_t id) const = 0;
};

}  // namespace engine
