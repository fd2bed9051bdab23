/*
 * Loads one asset bundle for one request, from disk or over HTTP, and reports the result to the
 * request handle. Start reads a local file at once, while a web address stays queued until
 * BeginRequest sends it. OnRequestFinished then completes, retries or fails, while Update watches
 * for stalled downloads and CompleteNow can block for the result. Both routes turn their bytes
 * into a bundle in GetAssetBundle, which shares loaded bundles between resources through a static
 * cache keyed by address. The handle is used from the main thread, whose queue delivers the HTTP
 * answers.
 */
#include "game/frame/EncryptedBundleResource.h"

#include <chrono>
#include <thread>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"
#include "game/frame/EncryptedBundleUtils.h"

namespace game {

namespace {

constexpr std::string_view FILE_SCHEME = "file://";

// "bundles/level_12.ab" gives "level_12". Only the last dot cuts, and a name without one is
// returned whole.
std::string FileStem(const std::string& url) {
    size_t slash = url.find_last_of("/\\");
    std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Status 0 means that no HTTP answer came, so only the error text is left to show. Status 503 with
// the error "busy" gives "HTTP 503: busy".
std::string ResultText(const engine::HttpResponse& response) {
    if (response.status != 0) {
        std::string text = "HTTP " + std::to_string(response.status);
        return response.error.empty() ? text : text + ": " + response.error;
    }
    return response.error.empty() ? std::string("no answer") : response.error;
}

}  // namespace

// The test is case-sensitive, and whatever fails it is read as a local file.
bool EncryptedBundleResource::IsWebAddress(const std::string& path) {
    return path.starts_with("http://") || path.starts_with("https://");
}

bool EncryptedBundleResource::WorthRetrying(const engine::HttpResponse& response) {
    if (response.status == 0) return true;  // no answer: connection trouble or the time-out
    // 408 is a request time-out and 429 means too many requests, so both may pass, as may server
    // errors. Other answers, such as 404, would probably repeat and fail at once.
    return response.status == 408 || response.status == 429 || response.status >= 500;
}

void EncryptedBundleResource::Start(std::shared_ptr<engine::BundleRequest> request) {
    m_Retries = 0;
    m_AssetBundle = nullptr;
    m_downloadHandler.reset();
    m_RequestOperation = 0;
    m_Completed = false;
    m_ProvideHandle = std::move(request);
    m_Options = m_ProvideHandle->location();
    m_hasOptions = !m_Options.path.empty();
    m_BytesToDownload = -1;
    m_ProvideHandle->SetProgress(0.0f);
    // The resource owns the request handle, so a strong reference in the handle's callback would
    // form a cycle and keep both alive.
    std::weak_ptr<EncryptedBundleResource> weak = weak_from_this();
    m_ProvideHandle->SetCompleteNow([weak] {
        if (auto self = weak.lock()) self->CompleteNow();
    });
    BeginOperation();
}

void EncryptedBundleResource::BeginOperation() {
    m_DownloadedBytes = 0;
    m_TransformedInternalId = m_Options.path;
    if (!m_hasOptions) {
        m_loadType = LoadType::None;
        Fail("Invalid path in bundle request: '" + m_TransformedInternalId + "' (bundle '" + m_Options.name + "')",
             "the bundle has no location");
        return;
    }
    if (!IsWebAddress(m_TransformedInternalId)) {
        ReadLocal();
        return;
    }
    m_loadType = LoadType::Web;
    // Nothing is sent here: the provider calls BeginRequest when a slot is free, or CompleteNow
    // does so earlier.
    m_stage = Stage::Queued;
}

void EncryptedBundleResource::ReadLocal() {
    m_loadType = LoadType::Local;
    std::string path = m_TransformedInternalId;
    if (std::string_view(path).starts_with(FILE_SCHEME)) path.erase(0, FILE_SCHEME.size());
    std::string bytes;
    std::string error;
    std::function<void(std::string&)> unscramble;
    if (m_Options.scrambled) unscramble = [](std::string& header) { EncryptedBundleUtils::DecryptXOR(header); };
    if (!engine::AssetBundle::ReadFile(path, unscramble, bytes, error)) {
        Fail(LOAD_ERROR + m_TransformedInternalId, error);
        return;
    }
    m_bundleUrl = m_TransformedInternalId;
    m_DownloadedBytes = static_cast<int64_t>(bytes.size());
    m_downloadHandler = std::move(bytes);
    CompleteWithBundle();
}

void EncryptedBundleResource::BeginRequest() {
    // Makes a second call harmless, for instance when CompleteNow has already started a resource
    // that the provider still lists.
    if (m_stage != Stage::Queued) return;
    m_stage = Stage::Downloading;
    m_TimeoutTimer = 0.0f;
    m_TimeoutOverFrames = 0;
    m_LastDownloadedByteCount = 0;
    m_WebRequestCompletedCallbackCalled = false;
    m_timedOut = false;
    engine::HttpRequest request;
    request.method = "GET";
    request.url = m_TransformedInternalId;
    request.maxResponseBytes = static_cast<size_t>(engine::AssetBundle::MAX_BUNDLE_BYTES);
    // Numbers each send, so that an answer to an earlier one can be told apart and ignored.
    const int attempt = ++m_attempt;
    // The callback shares ownership, so the resource outlives the provider's list while an answer
    // may still come.
    auto self = shared_from_this();
    auto onDone = [self, attempt](const engine::HttpResponse& response) { self->OnRequestFinished(attempt, response); };
    m_RequestOperation = engine::HttpClient::Send(std::move(request), std::move(onDone));
}

void EncryptedBundleResource::Update(float unscaledDeltaTime) {
    // A time-out of zero or less turns the watch off.
    if (m_stage != Stage::Downloading || m_timedOut || m_Options.timeoutSeconds <= 0.0) return;
    uint64_t received = engine::HttpClient::ReceivedBytes(m_RequestOperation);
    // Any change in the byte count restarts the clock, so the time-out limits silence and not the
    // total time. With a limit of 10 seconds, a slow download that receives something every 5
    // seconds goes on.
    if (received != m_LastDownloadedByteCount) {
        m_LastDownloadedByteCount = received;
        m_TimeoutTimer = 0.0f;
        m_TimeoutOverFrames = 0;
        return;
    }
    m_TimeoutTimer += unscaledDeltaTime;
    ++m_TimeoutOverFrames;
    // Both conditions must hold: enough silent time and more than TIMEOUT_FRAMES silent frames, so
    // elapsed time alone doesn't end a request.
    if (m_TimeoutTimer >= m_Options.timeoutSeconds && m_TimeoutOverFrames > TIMEOUT_FRAMES) {
        // OnRequestFinished reads this flag to report a time-out and to allow a retry whatever the
        // response says.
        m_timedOut = true;
        engine::HttpClient::Abort(m_RequestOperation);
    }
}

void EncryptedBundleResource::OnRequestFinished(int attempt, const engine::HttpResponse& response) {
    // Drops an answer that belongs to an earlier attempt, was already handled, or comes after the
    // resource has left the downloading stage.
    if (attempt != m_attempt || m_WebRequestCompletedCallbackCalled || m_stage != Stage::Downloading) return;
    m_WebRequestCompletedCallbackCalled = true;
    m_RequestOperation = 0;
    if (response.ok() && !response.aborted && !m_timedOut) {
        m_bundleUrl = m_TransformedInternalId;
        m_DownloadedBytes = static_cast<int64_t>(response.body.size());
        m_downloadHandler = response.body;
        CompleteWithBundle();
        return;
    }
    const std::string result = m_timedOut ? std::string(TIMEOUT_ERROR) : ResultText(response);
    // With retryCount 2 there are at most three sends: failures one and two raise m_Retries to 1
    // and 2, and the third fails the request.
    if (m_Retries < m_Options.retryCount && (m_timedOut || WorthRetrying(response))) {
        ++m_Retries;
        engine::Log::Warning("Web request failed, retrying (" + std::to_string(m_Retries) + "/" +
                             std::to_string(m_Options.retryCount) + ")...\n" + result);
        // BeginRequest returns in any other stage. Calling it directly sends the retry at once
        // instead of waiting for the provider's next pass.
        m_stage = Stage::Queued;
        BeginRequest();
        return;
    }
    Fail(LOAD_ERROR + m_TransformedInternalId, result);
}

// Turns the downloaded bytes into a bundle and uses them up, so later calls return the stored
// result. On nullptr, m_loadError supplies the reason that CompleteWithBundle reports.
std::shared_ptr<engine::AssetBundle> EncryptedBundleResource::GetAssetBundle() {
    if (m_AssetBundle) return m_AssetBundle;
    if (!m_downloadHandler || m_downloadHandler->empty()) {
        if (m_downloadHandler) m_loadError = "the bundle file is empty";
        m_downloadHandler.reset();
        return m_AssetBundle;
    }
    auto cached = m_bundlesCache.find(m_bundleUrl);
    // A hit discards the new bytes, so changed content at the same address isn't used until the
    // entry is cleared. An entry that has been unloaded elsewhere doesn't count as a hit and is
    // replaced.
    if (cached != m_bundlesCache.end() && cached->second->isLoaded()) {
        m_AssetBundle = cached->second;
    } else {
        if (cached != m_bundlesCache.end()) m_bundlesCache.erase(cached);
        if (m_Options.scrambled) EncryptedBundleUtils::DecryptXOR(*m_downloadHandler);
        // Counts attempts to load from memory, including failed ones, but not cache hits.
        ++s_loadCount;
        m_AssetBundle =
            engine::AssetBundle::LoadFromMemory(*m_downloadHandler, m_Options.crc, m_loadError, m_Options.name);
        if (m_AssetBundle) m_bundlesCache[m_bundleUrl] = m_AssetBundle;
    }
    m_downloadHandler.reset();
    return m_AssetBundle;
}

void EncryptedBundleResource::CompleteWithBundle() {
    std::shared_ptr<engine::AssetBundle> bundle = GetAssetBundle();
    if (!bundle) {
        Fail(LOAD_ERROR + m_bundleUrl, "bundle '" + m_Options.name + "' is damaged: " + m_loadError);
        return;
    }
    // The final state is set before the handle is told, so code that runs from Complete already
    // sees this resource as finished.
    m_stage = Stage::Completed;
    m_Completed = true;
    m_ProvideHandle->Complete(std::move(bundle));
}

// The detail goes to the log only; the request receives the shorter message.
void EncryptedBundleResource::Fail(const std::string& message, const std::string& detail) {
    m_stage = Stage::Failed;
    engine::Log::Error("EncryptedBundleResource: " + message + " (" + detail + ")");
    m_ProvideHandle->Fail(message);
}

void EncryptedBundleResource::CompleteNow() {
    // Callbacks run by the drain may release the last other reference, so this one keeps the
    // object alive until the method returns.
    auto self = shared_from_this();
    if (m_ProvideHandle->isDone()) return;
    // Skips the queue, even when the provider's limit of running requests is reached.
    if (m_stage == Stage::Queued) BeginRequest();
    using Clock = std::chrono::steady_clock;
    // The loop doesn't call Update, so this deadline, and not the stall watch, bounds the wait. It
    // covers retries too, since they start inside the drain.
    const auto deadline = Clock::now() + std::chrono::duration<double>(m_syncWaitLimitSeconds);
    while (!m_ProvideHandle->isDone()) {
        // Completions of the HTTP client arrive through the main-thread queue.
        engine::MainThread::Drain();
        if (m_ProvideHandle->isDone() || Clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (m_ProvideHandle->isDone()) return;
    // Set before the abort, so that an answer arriving during it or later is ignored and can't
    // finish the request a second time.
    m_WebRequestCompletedCallbackCalled = true;
    if (m_RequestOperation != 0) engine::HttpClient::Abort(m_RequestOperation);
    m_RequestOperation = 0;
    Fail(LOAD_ERROR + m_TransformedInternalId,
         "no answer within the synchronous wait of " + std::to_string(m_syncWaitLimitSeconds) + " s");
}

// Compares the end of the file name without its extension; an empty levelName matches every cached
// bundle.
void EncryptedBundleResource::ClearLevelBundle(const std::string& levelName) {
    std::vector<std::string> urls;
    for (const auto& [url, bundle] : m_bundlesCache) {
        // Addresses are collected first because erasing the current entry would break the loop
        // over the map.
        if (FileStem(url).ends_with(levelName)) urls.push_back(url);
    }
    for (const std::string& url : urls) {
        m_bundlesCache[url]->Unload();
        m_bundlesCache.erase(url);
    }
}

// Doesn't check isLoaded, so the bundle returned may already have been unloaded.
std::shared_ptr<engine::AssetBundle> EncryptedBundleResource::CachedBundle(const std::string& url) {
    auto it = m_bundlesCache.find(url);
    return it == m_bundlesCache.end() ? nullptr : it->second;
}

void EncryptedBundleResource::ClearCache() {
    // Unloads explicitly, because dropping the cache's reference doesn't destroy a bundle that
    // others still hold.
    for (auto& [url, bundle] : m_bundlesCache) bundle->Unload();
    m_bundlesCache.clear();
    s_loadCount = 0;
}

}  // namespace game
