/*
 * Stands in for the network by storing each request and its callback until the caller supplies an
 * answer. Abort and RespondNext both go through Respond, which takes the callback out of the open
 * map and calls it on the calling thread. One mutex guards the maps and the record of sent
 * requests.
 */
#include "engine/net/FakeHttpTransport.h"

namespace engine {

void FakeHttpTransport::Start(uint64_t id, HttpRequest request, Done done) {
    std::lock_guard lock(m_mutex);
    m_sent.push_back({id, std::move(request)});
    m_open[id] = std::move(done);
}

void FakeHttpTransport::Abort(uint64_t id) {
    HttpResponse response;
    response.aborted = true;
    response.error = "aborted";
    Respond(id, std::move(response));
}

uint64_t FakeHttpTransport::ReceivedBytes(uint64_t id) const {
    std::lock_guard lock(m_mutex);
    auto it = m_received.find(id);
    return it == m_received.end() ? 0 : it->second;
}

std::vector<FakeHttpTransport::Sent> FakeHttpTransport::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_sent;
}

std::vector<uint64_t> FakeHttpTransport::Open() const {
    std::lock_guard lock(m_mutex);
    std::vector<uint64_t> ids;
    for (const auto& [id, done] : m_open) ids.push_back(id);
    return ids;
}

bool FakeHttpTransport::Respond(uint64_t id, HttpResponse response) {
    Done done;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_open.find(id);
        if (it == m_open.end()) return false;
        // Taken out under the lock, so two threads answering the same id cannot both call it.
        done = std::move(it->second);
        m_open.erase(it);
        m_received.erase(id);
    }
    // Called after unlocking, so the callback may use this transport again.
    done(std::move(response));
    return true;
}

bool FakeHttpTransport::RespondNext(HttpResponse response) {
    uint64_t id;
    {
        std::lock_guard lock(m_mutex);
        if (m_open.empty()) return false;
        // The map is sorted by id, so the first entry is the oldest as long as ids are handed out
        // in rising order.
        id = m_open.begin()->first;
    }
    return Respond(id, std::move(response));
}

void FakeHttpTransport::SetReceived(uint64_t id, uint64_t bytes) {
    std::lock_guard lock(m_mutex);
    m_received[id] = bytes;
}

}  // namespace engine
