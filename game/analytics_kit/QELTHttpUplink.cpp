/*
 * Moves queued events, pings and configuration requests from the tracking core to the server.
 * Flush cuts a batch from the core and Send posts it; OnBatchAnswer then tells the core whether
 * the batch is finished or goes back, and sets the time of the next try. Each kind of request has
 * its own id field, where 0 means that none is running. Completions hold a weak pointer and the
 * generation they were sent under, so an answer that arrives after Detach or after destruction
 * changes nothing.
 */
#include "game/analytics_kit/QELTHttpUplink.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/net/Gzip.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "game/analytics_kit/QELTJson.h"

namespace game::analytics {

namespace {

double Now() { return engine::Clock::MonotonicSeconds(); }

// The path is appended to the server base as it stands, and the paths begin with a slash, so a
// base that ends in one would give a double slash. The connect phase may use up the whole time
// allowance.
engine::HttpRequest Post(const TrackingImpl& core, const char* path, double timeoutSeconds) {
    engine::HttpRequest request;
    request.method = "POST";
    request.url = core.Server + path;
    request.headers.emplace_back("Content-Type", "application/json");
    request.timeoutSeconds = timeoutSeconds;
    request.connectTimeoutSeconds = timeoutSeconds;
    return request;
}

void AddKey(engine::HttpRequest& request, const TrackingImpl& core) {
    request.headers.emplace_back("X-Api-Key", core.ApiKeyValue);
}

bool Debug(const TrackingImpl& core) {
    const QELTValue* debug = core.Common().Find("debug");
    return debug != nullptr && debug->AsBool();
}

// The field is cleared before the abort, so a completion that ran inside Abort would already find
// the slot free.
void AbortIfRunning(std::uint64_t& request) {
    if (request != 0) {
        std::uint64_t id = request;
        request = 0;
        engine::HttpClient::Abort(id);
    }
}

}  // namespace

QELTHttpUplink::Outcome QELTHttpUplink::Classify(const engine::HttpResponse& response) {
    // An aborted request counts as status 0, which passes both range tests and ends as Retry, as
    // does a 3xx.
    int status = response.aborted ? 0 : response.status;
    if (status >= 200 && status <= 299) {
        return Outcome::Done;
    }
    // 408 and 429 are transient like a 5xx: dropping the batch on them would lose data.
    if (status >= 400 && status <= 499 && status != 408 && status != 429) {
        return Outcome::Dropped;
    }
    return Outcome::Retry;
}

double QELTHttpUplink::BackoffSeconds(int failCount) {
    // The first failure waits the base time and each further one doubles it: failCount 3 gives 2
    // doublings, so 5 * 4 = 20 seconds. The clamp keeps a count of 0 at 5 seconds and stops the
    // exponent from growing with a long outage; the cap applies after it.
    int doublings = std::clamp(failCount - 1, 0, 10);
    return std::min(FIRST_BACKOFF_SECONDS * std::ldexp(1.0, doublings), MAX_BACKOFF_SECONDS);
}

std::string QELTHttpUplink::BatchBody(std::int64_t sentAtMs, const std::vector<QELTEvent>& events) {
    std::string out;
    // Only a size estimate to save reallocations; longer events still fit.
    out.reserve(64 + events.size() * 512);
    out += "{\"sent_at\":";
    out += std::to_string(sentAtMs);
    out += ",\"events\":[";
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        // Each event sits inside the outer object and the array, so it starts at depth 2 and the
        // writer's nesting limit counts from the whole document.
        QELTJson::Write(out, *events[i], 2);
    }
    out += "]}";
    return out;
}

std::string QELTHttpUplink::PingBody(const TrackingImpl& core, bool offline) {
    QELTMap body;
    body.Append("user_id", core.UserIdValue);
    body.Append("session_id", core.SessionId);
    body.Append("app_version", core.AppVersion());
    body.Append("platform", core.Platform);
    body.Append("debug", Debug(core));
    body.Append("offline", offline);
    return QELTJson::Serialize(body);
}

void QELTHttpUplink::Flush(TrackingImpl& core) {
    // One batch at a time, and none during a backoff pause. This must come before CutBatch,
    // because a batch that is cut has to be sent and later closed with FinishBatch.
    if (m_batchRequest != 0 || Now() < m_nextTry) {
        return;
    }
    std::vector<QELTEvent> batch = core.CutBatch(static_cast<std::size_t>(core.Options().BatchSize));
    if (batch.empty()) {
        return;
    }
    // Kept for the completion, which receives the response but not the core. The core must
    // therefore outlive the request or call Detach first.
    m_core = &core;
    Send(core, BatchBody(engine::Clock::UtcNowUnixMs(), batch));
}

void QELTHttpUplink::Send(TrackingImpl& core, const std::string& body) {
    engine::HttpRequest request = Post(core, EVENTS_PATH, core.Options().UploadTimeoutSec);
    request.keepResponseBody = false;  // only the status of an event answer matters
    std::string compressed;
    // Compression is optional: if it throws or yields nothing, the plain body goes out without the
    // Content-Encoding header, so the header and the body agree.
    try {
        compressed = engine::Gzip::Compress(body);
    } catch (...) {
        compressed.clear();
    }
    if (!compressed.empty()) {
        request.headers.emplace_back("Content-Encoding", "gzip");
        request.body = std::move(compressed);
    } else {
        request.body = body;
    }
    AddKey(request, core);
    std::weak_ptr<QELTHttpUplink> weak = weak_from_this();
    std::uint64_t generation = m_generation;
    m_batchRequest = engine::HttpClient::Send(std::move(request), [weak, generation](const engine::HttpResponse& r) {
        std::shared_ptr<QELTHttpUplink> self = weak.lock();
        if (self && self->m_generation == generation) {
            self->OnBatchAnswer(r);
        }
    });
}

void QELTHttpUplink::OnBatchAnswer(const engine::HttpResponse& response) {
    // Freed first, because the Flush started further down refuses to send while an id is set.
    m_batchRequest = 0;
    TrackingImpl* core = m_core;
    if (core == nullptr) {
        return;
    }
    switch (Classify(response)) {
        case Outcome::Done:
            core->FinishBatch(false);
            // The pause is lifted before the next flush, which would otherwise stop at the
            // m_nextTry test. A backlog then drains batch after batch, each answer starting the
            // next upload.
            m_failCount = 0;
            m_nextTry = 0;
            if (core->QueueLength() > 0) {
                core->Flush();
            }
            break;
        case Outcome::Dropped:
            engine::Log::Warning("QELTTracking: server rejected batch, HTTP " + std::to_string(response.status));
            // The batch is closed as if it had been delivered, since sending it again would be
            // refused again. The failure count stays as it is and no new upload starts from here.
            core->FinishBatch(false);
            break;
        case Outcome::Retry:
            core->FinishBatch(true);
            ++m_failCount;
            // The count is raised first, so the first failure passes 1 and waits 5 seconds.
            m_nextTry = Now() + BackoffSeconds(m_failCount);
            break;
    }
}

void QELTHttpUplink::Ping(TrackingImpl& core, bool offline) {
    // A newer ping replaces one still running, so the latest offline state is what goes out.
    AbortIfRunning(m_pingRequest);
    engine::HttpRequest request = Post(core, PING_PATH, core.Options().PingTimeoutSec);
    AddKey(request, core);
    request.keepResponseBody = false;
    request.body = PingBody(core, offline);
    std::weak_ptr<QELTHttpUplink> weak = weak_from_this();
    std::uint64_t generation = m_generation;
    // Tells pings of one generation apart: a late answer to a replaced ping must not clear the id
    // of its successor.
    std::uint64_t serial = ++m_pingSerial;
    m_pingRequest =
        engine::HttpClient::Send(std::move(request), [weak, generation, serial](const engine::HttpResponse&) {
            std::shared_ptr<QELTHttpUplink> self = weak.lock();
            if (self && self->m_generation == generation && self->m_pingSerial == serial) {
                self->m_pingRequest = 0;
            }
        });
}

bool QELTHttpUplink::RequestConfig(TrackingImpl& core, std::string body, ConfigDone done) {
    // A request already running wins; the caller gets false and its done callback is dropped
    // without being called.
    if (m_configRequest != 0) {
        return false;
    }
    engine::HttpRequest request = Post(core, CONFIG_PATH, core.Options().ConfigTimeoutSec);
    request.maxResponseBytes = MAX_CONFIG_ANSWER_BYTES;
    AddKey(request, core);
    request.body = std::move(body);
    std::weak_ptr<QELTHttpUplink> weak = weak_from_this();
    std::uint64_t generation = m_generation;
    m_configRequest = engine::HttpClient::Send(
        std::move(request), [weak, generation, done = std::move(done)](const engine::HttpResponse& r) {
            std::shared_ptr<QELTHttpUplink> self = weak.lock();
            if (!self || self->m_generation != generation) {
                return;
            }
            // Freed before done runs, so the callback may ask for the configuration again.
            self->m_configRequest = 0;
            // Without an answer done receives false and status 0. After Detach it is not called at
            // all.
            bool answered = !r.aborted && r.status != 0;
            if (done) {
                done(answered, answered ? r.status : 0, r.body);
            }
        });
    return true;
}

void QELTHttpUplink::Detach() {
    // Raised before the aborts, so completions they trigger are already outdated and cannot reach
    // the core. The backoff is reset as well, so a core attached later can upload at once.
    ++m_generation;
    m_core = nullptr;
    AbortIfRunning(m_batchRequest);
    AbortIfRunning(m_pingRequest);
    AbortIfRunning(m_configRequest);
    m_failCount = 0;
    m_nextTry = 0;
}

}  // namespace game::analytics
