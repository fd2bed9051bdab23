#pragma once
// Support for the server-traffic tests: a collection server of the test's own on 127.0.0.1,
// a transport that lets nothing leave for another address, and a fake exit history.

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "KitTestSupport.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/Gzip.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransport.h"
#include "engine/platform/MainThread.h"
#include "game/analytics_kit/QELTExitInfoProvider.h"

namespace kit_test {

/// The kit against the engine's fake transport, on a fixed clock and a temporary folder, with
/// the core's statics reset; the test gives the host.
class FakeTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetFixed(START_MS);
        engine::MainThread::SetCurrentAsMain();
        engine::MainThread::Clear();
        fake = std::make_shared<engine::FakeHttpTransport>();
        engine::HttpClient::UseTransport(fake);
        QELTTracking::ResetStatics();
    }
    // The client's connections close before the test's server goes, which would otherwise wait
    // for a kept-alive one to time out.
    void TearDown() override { engine::HttpClient::Reset(); }

    engine::LogCapture log;
    TempDir dir;
    std::shared_ptr<engine::FakeHttpTransport> fake;
};

/// Wraps the real transport; a request for any address but the loopback interface is never
/// started (it fails at once and is listed as a violation). Records every start and abort.
class LoopbackOnlyTransport final : public engine::HttpTransport {
public:
    explicit LoopbackOnlyTransport(std::shared_ptr<engine::HttpTransport> inner) : m_inner(std::move(inner)) {}

    void Start(uint64_t id, engine::HttpRequest request, Done done) override {
        const std::string& url = request.url;
        bool loopback = url.rfind("http://127.0.0.1:", 0) == 0 || url.rfind("http://localhost:", 0) == 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_started.emplace_back(id, url);
            m_bodies[id] = request.body;
            if (!loopback) {
                m_violations.push_back(url);
            }
        }
        if (!loopback) {
            engine::HttpResponse refused;
            refused.error = "blocked by the test: not a loopback address";
            done(std::move(refused));
            return;
        }
        m_inner->Start(id, std::move(request), std::move(done));
    }
    void Abort(uint64_t id) override {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_aborted.push_back(id);
        }
        m_inner->Abort(id);
    }
    uint64_t ReceivedBytes(uint64_t id) const override { return m_inner->ReceivedBytes(id); }

    /// Requests started, in order (id, address).
    std::vector<std::pair<uint64_t, std::string>> Started() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_started;
    }
    /// Requests started whose address ends with the path.
    std::vector<uint64_t> StartedTo(const std::string& path) const {
        std::vector<uint64_t> ids;
        for (const auto& [id, url] : Started()) {
            if (url.size() >= path.size() && url.compare(url.size() - path.size(), path.size(), path) == 0) {
                ids.push_back(id);
            }
        }
        return ids;
    }
    /// The bytes a request carried on the wire.
    std::string WireBody(uint64_t id) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_bodies.find(id);
        return it == m_bodies.end() ? std::string() : it->second;
    }
    std::vector<uint64_t> Aborted() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_aborted;
    }
    std::vector<std::string> Violations() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_violations;
    }

private:
    std::shared_ptr<engine::HttpTransport> m_inner;
    mutable std::mutex m_mutex;
    std::vector<std::pair<uint64_t, std::string>> m_started;
    std::map<uint64_t, std::string> m_bodies;
    std::vector<uint64_t> m_aborted;
    std::vector<std::string> m_violations;
};

/// One request the collection server received.
struct RecordedRequest {
    std::string method;
    std::string path;
    /// Header names in lower case.
    std::map<std::string, std::string> headers;
    /// The body, inflated when it came with "Content-Encoding: gzip" (cpp-httplib inflates a
    /// gzip request itself before the handler runs, and refuses one that is not gzip).
    std::string body;
    /// Replies of the server completed before this request arrived.
    int answeredBefore = 0;

    std::string Header(const std::string& name) const {
        auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }
    QELTValue Json() const { return QELTJson::Parse(body); }
};

/// How the server answers one request.
struct Reply {
    int status = 200;
    std::string body = "{}";
    /// Wait before answering.
    int delayMs = 0;
    /// Wait until Release() (or the server stops) before answering.
    bool hold = false;
};

/// A collection server on 127.0.0.1 with scripted replies per path: a queue of replies,
/// then the default reply of the path. Each connection serves one request.
class CollectionServer {
public:
    CollectionServer() {
        m_server.set_keep_alive_max_count(1);
        m_server.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!m_server.is_running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~CollectionServer() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_server.stop();
        m_thread.join();
    }

    /// "http://127.0.0.1:<port>".
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    /// Replies for the next requests to a path, in order.
    void Script(const std::string& path, std::vector<Reply> replies) {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Reply& reply : replies) {
            m_script[path].push_back(std::move(reply));
        }
    }
    /// The reply once the script of the path is used up.
    void SetDefault(const std::string& path, Reply reply) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_defaults[path] = std::move(reply);
    }
    /// Lets held replies go.
    void Release() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_releases;
        }
        m_wake.notify_all();
    }
    /// Requests received so far (all paths, or one path), in arrival order.
    std::vector<RecordedRequest> Requests(const std::string& path = "") const {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<RecordedRequest> out;
        for (const RecordedRequest& r : m_requests) {
            if (path.empty() || r.path == path) {
                out.push_back(r);
            }
        }
        return out;
    }
    std::size_t Count(const std::string& path) const { return Requests(path).size(); }

private:
    void Handle(const httplib::Request& req, httplib::Response& res) {
        RecordedRequest recorded;
        recorded.method = req.method;
        recorded.path = req.path;
        for (const auto& [name, value] : req.headers) {
            std::string lower = name;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            recorded.headers[lower] = value;
        }
        recorded.body = req.body;
        bool stillPacked = req.body.size() >= 2 && static_cast<unsigned char>(req.body[0]) == 0x1f &&
                           static_cast<unsigned char>(req.body[1]) == 0x8b;
        if (recorded.Header("content-encoding") == "gzip" && stillPacked &&
            !engine::Gzip::Decompress(req.body, recorded.body)) {
            recorded.body = "<broken gzip>";
        }
        Reply reply;
        std::unique_lock<std::mutex> lock(m_mutex);
        recorded.answeredBefore = m_answered;
        m_requests.push_back(recorded);
        auto& script = m_script[req.path];
        if (!script.empty()) {
            reply = script.front();
            script.erase(script.begin());
        } else if (auto it = m_defaults.find(req.path); it != m_defaults.end()) {
            reply = it->second;
        }
        if (reply.hold) {
            int releases = m_releases;
            m_wake.wait_for(lock, std::chrono::seconds(10), [&] { return m_stopping || m_releases != releases; });
        } else if (reply.delayMs > 0) {
            m_wake.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [&] { return m_stopping; });
        }
        ++m_answered;
        lock.unlock();
        res.status = reply.status;
        res.set_content(reply.body, "application/json");
    }

    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    int m_releases = 0;
    int m_answered = 0;
    std::vector<RecordedRequest> m_requests;
    std::map<std::string, std::vector<Reply>> m_script;
    std::map<std::string, Reply> m_defaults;
};

/// An exit history given by the test; throws when told to.
class FakeExitInfo final : public QELTExitInfoProvider {
public:
    std::string PackageName() override { return package; }
    std::vector<QELTExitRecord> HistoricalExits(int maxRecords) override {
        if (throws) {
            throw std::runtime_error("exit history unavailable");
        }
        askedFor = maxRecords;
        return records;
    }

    std::string package = "com.studio.game";
    std::vector<QELTExitRecord> records;
    bool throws = false;
    int askedFor = 0;
};

/// An exit record of the app's main process.
inline QELTExitRecord ExitOf(int reason, std::int64_t timestampMs, int status = 0,
                             std::optional<std::string> description = std::nullopt, std::string trace = "") {
    QELTExitRecord record;
    record.processName = "com.studio.game";
    record.timestampMs = timestampMs;
    record.reason = reason;
    record.status = status;
    record.description = std::move(description);
    if (!trace.empty()) {
        record.openTrace = [trace] { return std::make_unique<std::istringstream>(trace); };
    }
    return record;
}

/// The bytes of a fixture file of this folder.
inline std::string Fixture(const std::string& name) {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    std::string dir = root ? std::string(root) + "/tests/game/analytics_kit/fixtures"
                           : (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
    std::string text;
    engine::File::ReadAll(dir + "/" + name, text);
    return text;
}

/// The event names of a batch body.
inline std::vector<std::string> EventNames(const QELTValue& body) {
    std::vector<std::string> names;
    for (const QELTValue& e : body.AsMap().Find("events") ? body.AsMap().Find("events")->AsList() : QELTList()) {
        names.push_back(e.AsMap().Find("event_name")->AsString());
    }
    return names;
}

/// The events of a batch body (empty when it has none).
inline QELTList Events(const QELTValue& body) {
    const QELTValue* events = body.AsMap().Find("events");
    return events ? events->AsList() : QELTList();
}

/// The event ids of a batch body.
inline std::vector<std::string> EventIds(const QELTValue& body) {
    std::vector<std::string> ids;
    for (const QELTValue& e : body.AsMap().Find("events") ? body.AsMap().Find("events")->AsList() : QELTList()) {
        ids.push_back(e.AsMap().Find("event_id")->AsString());
    }
    return ids;
}

}  // namespace kit_test
