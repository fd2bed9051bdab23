#pragma once

#include <memory>

#include "engine/net/HttpTransport.h"

namespace engine {

/// The real transport: libcurl's multi interface on one worker thread of its own.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;  ///< aborts what is still running and joins the thread

    void Start(uint64_t id, HttpRequest request, Done done) override;
    void Abort(uint64_t id) override;
    uint64_t ReceivedBytes(uint64_t id) const override;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
