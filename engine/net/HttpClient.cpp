/*
 * Hands requests to a shared transport and brings each completion back through the main thread's
 * queue. The transport is created on first use and can be swapped under the mutex, while ids and
 * the pending count are atomics.
 */
#include "engine/net/HttpClient.h"

#include <atomic>
#include <mutex>

#include "engine/net/CurlTransport.h"
#include "engine/platform/MainThread.h"

namespace engine {

namespace {

std::mutex g_mutex;
std::shared_ptr<HttpTransport> g_transport;
std::atomic<uint64_t> g_lastId{0};
std::atomic<int> g_pending{0};

std::shared_ptr<HttpTransport> Transport() {
    std::lock_guard lock(g_mutex);
    if (!g_transport) g_transport = std::make_shared<CurlTransport>();
    // Returning a shared_ptr keeps the transport alive for the caller even if another thread swaps
    // it.
    return g_transport;
}

}  // namespace

uint64_t HttpClient::Send(HttpRequest request, Completion onDone) {
    uint64_t id = ++g_lastId;
    // Counted before Start, because the answer may arrive before Start returns.
    ++g_pending;
    auto shared = std::make_shared<Completion>(std::move(onDone));
    Transport()->Start(id, std::move(request), [shared](HttpResponse response) {
        MainThread::Post([shared, response = std::move(response)] {
            // Lowered first, so PendingCount inside the completion no longer includes this
            // request.
            --g_pending;
            if (*shared) (*shared)(response);
        });
    });
    return id;
}

void HttpClient::Abort(uint64_t id) { Transport()->Abort(id); }

uint64_t HttpClient::ReceivedBytes(uint64_t id) { return Transport()->ReceivedBytes(id); }

int HttpClient::PendingCount() { return g_pending.load(); }

void HttpClient::UseTransport(std::shared_ptr<HttpTransport> transport) {
    // Declared outside the locked block, so a transport that joins its thread on destruction does
    // so without g_mutex held.
    std::shared_ptr<HttpTransport> old;
    {
        std::lock_guard lock(g_mutex);
        old = std::move(g_transport);
        g_transport = std::move(transport);
    }
}

void HttpClient::Reset() { UseTransport(nullptr); }

}  // namespace engine
