/*
 * Drives HttpClient against a real loopback server, and once against a fake transport, to check
 * what a request's completion receives. Send returns before the completion runs; the answer waits
 * in the main-thread queue until MainThread::Drain is called, so the tests pump that queue
 * themselves. A status sent by the server is passed on, while a request without a usable answer
 * ends with status 0. Some server handlers share state with the test thread under one mutex.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/MainThread.h"
#include "support/Wait.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

HttpRequest Get(std::string url, double timeoutSeconds = 30.0) {
    HttpRequest r;
    r.url = std::move(url);
    r.timeoutSeconds = timeoutSeconds;
    return r;
}

HttpRequest Post(std::string url, std::string body, std::vector<std::pair<std::string, std::string>> headers = {}) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.body = std::move(body);
    r.headers = std::move(headers);
    return r;
}

HttpResponse Answer(int status, std::string body = {}) {
    HttpResponse r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

// A small server of the test's own on the loopback address.
class LoopbackServer {
public:
    LoopbackServer() {
        m_server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Answer", "42");
            res.set_content("hello there", "text/plain");
        });
        m_server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Answers key|content type|body, so one comparison checks that all three arrived.
            res.set_content(req.get_header_value("X-Key") + "|" + req.get_header_value("Content-Type") + "|" + req.body,
                            "text/plain");
        });
        m_server.Get("/status/503", [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
        // Answers only when the server goes: a request to it runs until the client gives up.
        m_server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Waiting on the condition variable releases the mutex, so SlowStarted can read the
            // count while this handler is parked.
            std::unique_lock lock(m_mutex);
            ++m_slowStarted;
            m_released.wait_for(lock, 10s, [this] { return m_stopping; });
            res.set_content("late", "text/plain");
        });
        // An answer that never ends, as a hostile server would send.
        m_server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                const std::string chunk(64 * 1024, 'x');
                // Bounded at 4096 chunks of 64 KiB, 256 MiB in all; it ends sooner once the sink
                // is no longer writable.
                for (int i = 0; i < 4096 && sink.is_writable(); ++i) {
                    if (!sink.write(chunk.data(), chunk.size())) return false;
                }
                sink.done();
                return true;
            });
        });
        m_server.Get("/sized", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.get_param_value("n")), 'y'), "text/plain");
        });
        m_server.Get("/headers", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_mutex);
            m_lastHeaders.clear();
            for (const auto& [name, value] : req.headers) m_lastHeaders += name + "=" + value + "\n";
            res.set_content("ok", "text/plain");
        });
        // Binding before the thread starts fixes the port, so Url works once the constructor
        // returns. The wait below keeps a test from sending before the server is running.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        test_support::WaitUntil([this] { return m_server.is_running(); });
    }
    ~LoopbackServer() {
        {
            // Set under the mutex, so a handler can't check the flag, miss the notify and then
            // sleep. The slow handlers are woken before stop and join, as join would otherwise
            // wait for them, up to 10 s.
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_released.notify_all();
        m_server.stop();
        m_thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    std::string LastHeaders() {
        std::lock_guard lock(m_mutex);
        return m_lastHeaders;
    }
    /// How many requests to "/slow" have reached the server.
    int SlowStarted() {
        std::lock_guard lock(m_mutex);
        return m_slowStarted;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_stopping = false;
    int m_slowStarted = 0;
    std::string m_lastHeaders;
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

class HttpClientTest : public ::testing::Test {
protected:
    // The test thread plays the main thread: it drains the queue, so completions run on it.
    void SetUp() override { MainThread::SetCurrentAsMain(); }
    // The client's connections close before the server goes, which would otherwise wait for a
    // kept-alive one to time out.
    void TearDown() override { HttpClient::Reset(); }

    // Sends and drains the main-thread queue until the completion ran (or 5 s passed).
    std::optional<HttpResponse> Fetch(HttpRequest request) {
        std::optional<HttpResponse> result;
        bool onMain = false;
        HttpClient::Send(std::move(request), [&](const HttpResponse& r) {
            result = r;
            onMain = MainThread::IsMainThread();
        });
        // Holds even for requests refused before sending, such as a file URL: their completion
        // goes through the queue too.
        EXPECT_FALSE(result.has_value());  // never inside Send
        test_support::WaitUntil([&] {
            MainThread::Drain();
            return result.has_value();
        });
        EXPECT_TRUE(onMain);
        return result;
    }

    LoopbackServer server;
};

}  // namespace

TEST_F(HttpClientTest, GetDeliversStatusBodyAndHeadersOnTheMainThread) {
    auto r = Fetch(Get(server.Url("/hello")));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_TRUE(r->ok());
    EXPECT_EQ(r->body, "hello there");
    // Header lookup ignores case: the server sent X-Answer.
    EXPECT_EQ(r->Header("x-answer"), "42");
    EXPECT_EQ(r->Header("X-ANSWER"), "42");
    EXPECT_EQ(HttpClient::PendingCount(), 0);
}

TEST_F(HttpClientTest, PostSendsBodyAndHeaders) {
    // The length is passed because of the zero byte, which would otherwise end the string after
    // "a".
    std::string binary("a\0b\xff", 4);
    auto r = Fetch(Post(server.Url("/echo"), binary, {{"X-Key", "k1"}, {"Content-Type", "application/octet-stream"}}));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, "k1|application/octet-stream|" + binary);
}

TEST_F(HttpClientTest, FailuresAreResultsNotExceptions) {
    struct Case {
        const char* name;
        HttpRequest request;
        // 0 when no HTTP answer came; a 503 or 404 is an answer and keeps its number.
        int status;
        // Tells a time-out from the other failures with status 0: "/slow" holds its answer for up
        // to 10 s, well past the 0.2 s allowed.
        bool timedOut;
    };
    Case cases[] = {
        {"server error", Get(server.Url("/status/503")), 503, false},
        {"not found", Get(server.Url("/missing")), 404, false},
        {"time-out", Get(server.Url("/slow"), 0.2), 0, true},
        {"refused", Get("http://127.0.0.1:1/nothing", 2), 0, false},
        {"not http", Get("file:///etc/passwd"), 0, false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = Fetch(c.request);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, c.status);
        EXPECT_EQ(r->timedOut, c.timedOut);
        if (c.status == 0) {
            EXPECT_FALSE(r->error.empty());
            EXPECT_TRUE(r->body.empty());
        }
    }
}

TEST_F(HttpClientTest, AnswersOverTheLimitFailAsNetworkErrors) {
    // Sets no size limit of its own, so the client's default must stop the stream; the error text
    // tells this from a time-out, which also gives status 0.
    auto endless = Fetch(Get(server.Url("/endless"), 10));
    ASSERT_TRUE(endless);
    EXPECT_EQ(endless->status, 0);
    EXPECT_EQ(endless->error, "answer too large");
    EXPECT_TRUE(endless->body.empty());

    struct Case {
        size_t size, limit;
        bool keep;
        int status;
        size_t kept;
    };
    // The limit is inclusive: 1000 bytes pass at limit 1000, 1001 fail. Bytes count even when the
    // body isn't kept, so 5000 fail, while 800 succeed with status 200 and an empty body.
    const Case cases[] = {
        {1000, 1000, true, 200, 1000}, {1001, 1000, true, 0, 0}, {5000, 1000, false, 0, 0}, {800, 1000, false, 200, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes, limit " + std::to_string(c.limit));
        HttpRequest request = Get(server.Url("/sized?n=" + std::to_string(c.size)));
        request.maxResponseBytes = c.limit;
        request.keepResponseBody = c.keep;
        auto r = Fetch(request);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, c.status);
        EXPECT_EQ(r->body.size(), c.kept);
    }
}

TEST_F(HttpClientTest, HeadersWithControlCharactersAreRefusedBeforeSending) {
    for (const char* value : {"k1\r\nX-Injected: yes", "k1\nX-Injected: yes", "a\x01b"}) {
        SCOPED_TRACE(value);
        auto r = Fetch(Post(server.Url("/headers"), "", {{"X-Key", value}}));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 0);
        EXPECT_FALSE(r->error.empty());
        EXPECT_EQ(server.LastHeaders().find("X-Injected"), std::string::npos);
    }
    auto bad = Fetch(Post(server.Url("/headers"), "", {{"X-Key\r\nX-Injected", "1"}}));
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 0);
    // A plain request afterwards still goes through, so a refusal leaves the client usable.
    auto fine = Fetch(Get(server.Url("/headers")));
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->status, 200);
    EXPECT_EQ(server.LastHeaders().find("X-Injected"), std::string::npos);
}

TEST_F(HttpClientTest, AbortEndsARunningRequest) {
    std::optional<HttpResponse> result;
    uint64_t id = HttpClient::Send(Get(server.Url("/slow")), [&](const HttpResponse& r) { result = r; });
    // Waiting until the handler has started makes sure that a running request is aborted, not one
    // still to be sent.
    ASSERT_TRUE(test_support::WaitUntil([&] { return server.SlowStarted() == 1; }));
    // An abort still ends in a completion, with aborted set and status 0, delivered by draining
    // the queue.
    HttpClient::Abort(id);
    test_support::WaitUntil([&] {
        MainThread::Drain();
        return result.has_value();
    });
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->aborted);
    EXPECT_EQ(result->status, 0);
}

TEST_F(HttpClientTest, AFakeTransportAnswersWhenTheTestSays) {
    auto fake = std::make_shared<FakeHttpTransport>();
    HttpClient::UseTransport(fake);
    int calls = 0;
    HttpResponse seen;
    uint64_t id = HttpClient::Send(Post("https://collector.example/v1/events", "x"), [&](const HttpResponse& r) {
        ++calls;
        seen = r;
    });
    // The fake records the request inside Send and leaves it open, so draining delivers nothing
    // until Respond is called.
    ASSERT_EQ(fake->Requests().size(), 1u);
    EXPECT_EQ(fake->Requests()[0].request.body, "x");
    EXPECT_EQ(fake->Open(), std::vector<uint64_t>{id});
    MainThread::Drain();
    EXPECT_EQ(calls, 0);
    fake->Respond(id, Answer(429, "slow down"));
    EXPECT_EQ(calls, 0);  // delivered by the main-thread queue
    MainThread::Drain();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen.status, 429);
    // An id can be answered once; a second answer for it is turned down.
    EXPECT_FALSE(fake->Respond(id, Answer(200)));
}
