#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/analytics_kit/QELTUplink.h"
#include "game/analytics_kit/TrackingImpl.h"

namespace engine {
struct HttpResponse;
}

namespace game::analytics {

/// The kit's traffic with the collection server over the engine's HTTP client. Batches of
/// events go gzip-compressed to base + "/v1/events", one at a time; pings go uncompressed to
/// base + "/v1/ping"; the server configuration is asked at base + "/v1/config". Every request
/// carries the API key in "X-Api-Key" (never logged).
///
/// A batch the server cannot take now (no answer, 408, 429, 5xx, anything but 2xx and the
/// other 4xx) goes back to the queue's front and uploads pause for 5 s, doubling with each
/// failure up to 300 s, on the monotonic clock. Another 4xx drops the batch with a warning.
/// Completions run on the main thread; after Detach they are ignored. Held by shared pointer.
class QELTHttpUplink : public QELTUplink, public std::enable_shared_from_this<QELTHttpUplink> {
public:
    static constexpr const char* EVENTS_PATH = "/v1/events";
    static constexpr const char* PING_PATH = "/v1/ping";
    static constexpr const char* CONFIG_PATH = "/v1/config";
    /// A longer configuration answer fails as a network error.
    static constexpr std::size_t MAX_CONFIG_ANSWER_BYTES = 1024 * 1024;
    /// Wait after the first failed upload, in seconds; it doubles with each further failure.
    static constexpr double FIRST_BACKOFF_SECONDS = 5;
    /// Longest wait between upload tries, in seconds.
    static constexpr double MAX_BACKOFF_SECONDS = TrackingImpl::MaxBackoffMs / 1000.0;

    /// What an answer means for the batch that was sent.
    enum class Outcome { Done, Dropped, Retry };

    void Flush(TrackingImpl& core) override;
    void Ping(TrackingImpl& core, bool offline) override;
    bool RequestConfig(TrackingImpl& core, std::string body, ConfigDone done) override;
    void Detach() override;

    /// 2xx: done; 4xx other than 408 and 429: dropped; anything else, or no answer: retry.
    static Outcome Classify(const engine::HttpResponse& response);
    /// Seconds to wait after failCount consecutive failures (5, 10, 20, ... up to 300).
    static double BackoffSeconds(int failCount);
    /// The uncompressed body of a batch: {"sent_at":<Unix ms>,"events":[...]}.
    static std::string BatchBody(std::int64_t sentAtMs, const std::vector<QELTEvent>& events);
    /// The body of a ping: user, session, app version, platform, debug flag, offline flag.
    static std::string PingBody(const TrackingImpl& core, bool offline);

    /// Consecutive failed uploads.
    int FailCount() const { return m_failCount; }
    /// Monotonic time in seconds before which no upload starts; 0 when none is pending.
    double NextTry() const { return m_nextTry; }
    /// Whether a batch is on the wire.
    bool Uploading() const { return m_batchRequest != 0; }
    /// Whether a ping is on the wire.
    bool Pinging() const { return m_pingRequest != 0; }

private:
    void Send(TrackingImpl& core, const std::string& body);
    void OnBatchAnswer(const engine::HttpResponse& response);

    TrackingImpl* m_core = nullptr;
    std::uint64_t m_generation = 0;
    std::uint64_t m_batchRequest = 0;
    std::uint64_t m_pingRequest = 0;
    std::uint64_t m_pingSerial = 0;
    std::uint64_t m_configRequest = 0;
    int m_failCount = 0;
    double m_nextTry = 0;
};

}  // namespace game::analytics
