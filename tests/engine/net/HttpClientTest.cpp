#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/MainThread.h"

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
            res.set_content(req.get_header_value("X-Key") + "|" + req.get_header_value("Content-Type") + "|" + req.body,
                            "text/plain");
        });
        m_server.Get("/status/503", [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
        m_server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(800ms);
            res.set_content("late", "text/plain");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServer() {
        m_server.stop();
        m_thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThread::SetCurrentAsMain();
        MainThread::Clear();
        HttpClient::Reset();
    }
    void TearDown() override {
        HttpClient::Reset();
        MainThread::Clear();
    }

    // Sends and drains the main-thread queue until the completion ran (or 5 s passed).
    std::optional<HttpResponse> Fetch(HttpRequest request) {
        std::optional<HttpResponse> result;
        bool onMain = false;
        HttpClient::Send(std::move(request), [&](const HttpResponse& r) {
            result = r;
            onMain = MainThread::IsMainThread();
        });
        EXPECT_FALSE(result.has_value());  // never inside Send
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!result && std::chrono::steady_clock::now() < deadline) {
            MainThread::Drain();
            std::this_thread::sleep_for(2ms);
        }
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
    EXPECT_EQ(r->Header("x-answer"), "42");
    EXPECT_EQ(r->Header("X-ANSWER"), "42");
    EXPECT_EQ(HttpClient::PendingCount(), 0);
}

TEST_F(HttpClientTest, PostSendsBodyAndHeaders) {
    std::string binary("a\0b\xff", 4);
    auto r = Fetch(Post(server.Url("/echo"), binary, {{"X-Key", "k1"}, {"Content-Type", "application/octet-stream"}}));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, "k1|application/octet-stream|" + binary);
}

TEST_F(HttpClientTest, FailuresAreResultsNotExceptions) {
    struct Case {
        const char* name;
        HttpRequest request;
        int status;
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

TEST_F(HttpClientTest, AbortEndsARunningRequest) {
    std::optional<HttpResponse> result;
    uint64_t id = HttpClient::Send(Get(server.Url("/slow")), [&](const HttpResponse& r) { result = r; });
    std::this_thread::sleep_for(100ms);
    HttpClient::Abort(id);
    auto deadline = std::chrono::steady_clock::now() + 3s;
    while (!result && std::chrono::steady_clock::now() < deadline) {
        MainThread::Drain();
        std::this_thread::sleep_for(2ms);
    }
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
    EXPECT_FALSE(fake->Respond(id, Answer(200)));
}
