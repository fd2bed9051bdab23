/*
 * Runs HTTP requests through one libcurl multi handle driven by a single worker thread. Callers
 * queue new transfers and abort ids under a mutex and wake the worker, whose loop swaps the queues
 * out, begins the new transfers, drives the network and ends what has finished or was aborted.
 * libcurl calls back on the worker to fill in the response. A transfer stays on the heap from
 * Start until its `done` is called, because libcurl holds raw pointers into it.
 */
#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// libcurl keeps pointers to this object and to its body, header list and error buffer without
// copying them, so it must stay at one address until its easy handle is cleaned up. Moving the
// unique_ptr that owns it does not change that address.
struct Transfer {
    uint64_t id = 0;
    HttpRequest request;
    HttpTransport::Done done;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpResponse response;
    // Atomic because the worker adds to it while ReceivedBytes may read it on another thread.
    std::atomic<uint64_t> received{0};
    size_t headerBytes = 0;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

// Returning less than was handed in makes libcurl stop the transfer with a write error.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Checked before appending, so the body never exceeds the limit: with a limit of 10 and 8
    // bytes received, 2 more are taken but 3 are refused.
    if (t->received.load() + bytes > t->request.maxResponseBytes) {
        t->tooLarge = true;
        return 0;
    }
    if (t->request.keepResponseBody) t->response.body.append(data, bytes);
    t->received += bytes;
    return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    // Summed over the whole transfer; a new status line clears the stored headers but not this
    // count.
    t->headerBytes += size * count;
    if (t->headerBytes > HttpRequest::MAX_HEADER_BYTES) {
        t->tooLarge = true;
        return 0;
    }
    // The data is not null-terminated, so the length is given. "Content-Type: text/html\r\n" ends
    // up as "content-type" and "text/html"; only the first colon splits, so a value may contain
    // more.
    std::string line(data, size * count);
    size_t colon = line.find(':');
    if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        std::string value = line.substr(colon + 1);
        auto notSpace = [](unsigned char c) { return !std::isspace(c); };
        value.erase(value.begin(), std::find_if(value.begin(), value.end(), notSpace));
        value.erase(std::find_if(value.rbegin(), value.rend(), notSpace).base(), value.end());
        t->response.headers.emplace_back(std::move(name), std::move(value));
    } else if (line.rfind("HTTP/", 0) == 0) {
        t->response.headers.clear();  // a new answer (after a 100 Continue or a redirect)
    }
    return size * count;
}

bool ValidUrl(const std::string& url) {
    return (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) && HttpRequest::IsSafeHeaderText(url);
}

bool SafeHeaders(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || !HttpRequest::IsSafeHeaderText(name) || !HttpRequest::IsSafeHeaderText(value)) return false;
    }
    return true;
}

}  // namespace

// The mutex guards `incoming`, `aborts`, `visible` and `stopping`, which callers share with the
// worker. While the worker runs, other threads use `multi` only for curl_multi_wakeup, which
// libcurl allows from any thread.
struct CurlTransport::State {
    CURLM* multi = nullptr;
    std::thread worker;
    mutable std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> incoming;
    std::vector<uint64_t> aborts;
    std::map<uint64_t, std::unique_ptr<Transfer>> running;  // touched by the worker only
    std::map<uint64_t, const Transfer*> visible;            // guarded by mutex, for ReceivedBytes
    bool stopping = false;

    void Run();
    void Begin(std::unique_ptr<Transfer> transfer);
    void End(uint64_t id, CURLcode code, bool aborted);
};

// Runs on the worker. A refused request is answered here and never enters `running`, so End does
// not see it.
void CurlTransport::State::Begin(std::unique_ptr<Transfer> t) {
    if (!ValidUrl(t->request.url)) {
        t->response.error = "unsupported address";
        t->done(std::move(t->response));
        return;
    }
    if (!SafeHeaders(t->request)) {
        Log::Error("CurlTransport: refused a request whose header holds a control character");
        t->response.error = "header with a control character refused";
        t->done(std::move(t->response));
        return;
    }
    CURL* easy = curl_easy_init();
    t->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, t->request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its timeouts, which does not suit a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
    // Fractions survive as milliseconds, so 2.5 becomes 2500; libcurl takes 0 as no overall limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(t->request.timeoutSeconds * 1000.0));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t->request.connectTimeoutSeconds * 1000.0));
    const std::string& method = t->request.method;
    if (method == "POST" || method == "PUT") {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->request.body.data());
        // With an explicit size the body may contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request.body.size()));
        // POSTFIELDS has already selected POST; this replaces only the verb and keeps the upload.
        if (method == "PUT") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
    } else if (method == "HEAD") {
        // Without this libcurl would wait for a body that the answer to a HEAD does not carry.
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (method != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    // No "Expect: 100-continue" round trip for uploads.
    t->headerList = curl_slist_append(t->headerList, "Expect:");
    for (const auto& [name, value] : t->request.headers) {
        t->headerList = curl_slist_append(t->headerList, (name + ": " + value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headerList);
    curl_multi_add_handle(multi, easy);
    uint64_t id = t->id;
    {
        std::lock_guard lock(mutex);
        visible[id] = t.get();
    }
    running[id] = std::move(t);
}

void CurlTransport::State::End(uint64_t id, CURLcode code, bool aborted) {
    auto it = running.find(id);
    // An abort may name a request that has already finished; returning here keeps `done` from
    // being called twice.
    if (it == running.end()) return;
    std::unique_ptr<Transfer> t = std::move(it->second);
    running.erase(it);
    {
        std::lock_guard lock(mutex);
        // Must happen before the transfer is destroyed, since ReceivedBytes follows this raw
        // pointer under the same mutex.
        visible.erase(id);
    }
    curl_multi_remove_handle(multi, t->easy);
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    t->response.status = aborted || code != CURLE_OK ? 0 : static_cast<int>(status);
    t->response.aborted = aborted;
    t->response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    if (aborted) {
        t->response.error = "aborted";
    } else if (t->tooLarge) {
        // Tested before the general error case, because libcurl reports a refused chunk merely as
        // a write error. The part of the body already stored is dropped.
        t->response.status = 0;
        t->response.body.clear();
        t->response.error = "answer too large";
    } else if (code != CURLE_OK) {
        // libcurl does not fill the buffer for every error, so its generic text for the code is
        // the fallback.
        t->response.error = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(code);
    }
    curl_easy_cleanup(t->easy);
    // The handle refers to this list, so it is freed only after the cleanup.
    curl_slist_free_all(t->headerList);
    t->done(std::move(t->response));
}

void CurlTransport::State::Run() {
    for (;;) {
        std::vector<std::unique_ptr<Transfer>> starting;
        std::vector<uint64_t> stopping_;
        bool stop;
        {
            std::lock_guard lock(mutex);
            // Swapping keeps the lock short and lets Begin and End take the same non-recursive
            // mutex later.
            starting.swap(incoming);
            stopping_.swap(aborts);
            stop = stopping;
        }
        // Done even when stopping, so that requests still queued reach `running` and get their
        // aborted answer below.
        for (auto& t : starting) Begin(std::move(t));
        for (uint64_t id : stopping_) End(id, CURLE_OK, true);
        if (stop) {
            std::vector<uint64_t> ids;
            // Ids are collected first because End erases from `running`.
            for (const auto& [id, t] : running) ids.push_back(id);
            for (uint64_t id : ids) End(id, CURLE_OK, true);
            return;
        }
        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            // Copied before End, which removes the handle and so invalidates `msg`.
            CURLcode code = msg->data.result;
            if (t) End(t->id, code, false);
        }
        // Sleeps until a socket is ready, a wakeup arrives or 100 ms pass. A wakeup sent before
        // this call makes it return at once, so work queued after the swap is not left waiting.
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
}

CurlTransport::CurlTransport() : m_state(std::make_unique<State>()) {
    static std::once_flag globalInit;
    // libcurl's global set-up is shared by the whole process, so it runs once however many
    // transports are made.
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_state->multi = curl_multi_init();
    // Started last, as the worker uses `multi` at once. The raw pointer stays valid because the
    // destructor joins the thread before the state goes.
    m_state->worker = std::thread([state = m_state.get()] { state->Run(); });
}

CurlTransport::~CurlTransport() {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    curl_multi_wakeup(m_state->multi);
    m_state->worker.join();
    // Only after the join, since the worker uses the handle until it returns.
    curl_multi_cleanup(m_state->multi);
}

void CurlTransport::Start(uint64_t id, HttpRequest request, Done done) {
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->request = std::move(request);
    t->done = std::move(done);
    {
        std::lock_guard lock(m_state->mutex);
        m_state->incoming.push_back(std::move(t));
    }
    curl_multi_wakeup(m_state->multi);
}

void CurlTransport::Abort(uint64_t id) {
    {
        std::lock_guard lock(m_state->mutex);
        // Not started yet: answer as aborted without touching the network.
        auto it = std::find_if(m_state->incoming.begin(), m_state->incoming.end(),
                               [id](const auto& t) { return t->id == id; });
        if (it != m_state->incoming.end()) {
            std::unique_ptr<Transfer> t = std::move(*it);
            m_state->incoming.erase(it);
            t->response.aborted = true;
            t->response.error = "aborted";
            t->done(std::move(t->response));
            return;
        }
        // The worker has already taken this request, or the id is unknown; End sorts out which.
        m_state->aborts.push_back(id);
    }
    curl_multi_wakeup(m_state->multi);
}

uint64_t CurlTransport::ReceivedBytes(uint64_t id) const {
    std::lock_guard lock(m_state->mutex);
    auto it = m_state->visible.find(id);
    return it == m_state->visible.end() ? 0 : it->second->received.load();
}

}  // namespace engine
