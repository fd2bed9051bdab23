#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace engine {

/// A transport for tests: records every request and answers only when the test says so.
class FakeHttpTransport final : public HttpTransport {
public:
    struct Sent {
        uint64_t id;
        HttpRequest request;
    };

    void Start(uint64_t id, HttpRequest request, Done done) override;
    void Abort(uint64_t id) override;
    uint64_t ReceivedBytes(uint64_t id) const override;

    /// Every request started so far, in order.
    std::vector<Sent> Requests() const;
    /// Ids of requests still waiting for an answer.
    std::vector<uint64_t> Open() const;
    /// Answers a waiting request (false when there is none with that id).
    bool Respond(uint64_t id, HttpResponse response);
    /// Answers the oldest waiting request.
    bool RespondNext(HttpResponse response);
    /// Sets how many answer bytes a waiting request reports.
    void SetReceived(uint64_t id, uint64_t bytes);

private:
    mutable std::mutex m_mutex;
    std::vector<Sent> m_sent;
    std::map<uint64_t, Done> m_open;
    std::map<uint64_t, uint64_t> m_received;
};

}  // namespace engine
