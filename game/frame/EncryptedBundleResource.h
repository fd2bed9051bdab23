#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleRequest.h"
#include "engine/net/HttpRequest.h"

namespace game {

/// One bundle request of the EncryptedBundleProvider: fetches the bundle file's bytes (a local
/// file is read directly, an http(s) address by GET request), unscrambles them with
/// EncryptedBundleUtils::DecryptXOR, loads the bundle with the catalog's CRC and completes the
/// engine's request. Loaded bundles go into one cache shared by all resources and keyed by the
/// URL they were fetched from; they stay loaded until ClearLevelBundle unloads them.
///
/// A running web request is watched once a frame (Update, unscaled time): no new bytes for the
/// location's time-out over more than 5 frames aborts it with "Request timeout". Failed requests
/// are tried again up to the location's retry count; then the request fails with
/// "Unable to load asset bundle from : " and the URL. Main thread only.
class EncryptedBundleResource : public std::enable_shared_from_this<EncryptedBundleResource> {
public:
    enum class LoadType { None = 0, Local = 1, Web = 2 };
    enum class Stage { Idle, Queued, Downloading, Completed, Failed };

    static constexpr const char* LOAD_ERROR = "Unable to load asset bundle from : ";
    static constexpr const char* TIMEOUT_ERROR = "Request timeout";
    static constexpr int TIMEOUT_FRAMES = 5;

    /// `syncWaitLimitSeconds` bounds the blocking wait of a synchronous load (wall time).
    explicit EncryptedBundleResource(double syncWaitLimitSeconds = 10.0)
        : m_syncWaitLimitSeconds(syncWaitLimitSeconds) {}

    /// Takes the request and begins: a local bundle completes at once, a web one is queued
    /// (BeginRequest starts it).
    void Start(std::shared_ptr<engine::BundleRequest> request);
    /// Starts the queued web request.
    void BeginRequest();
    /// The per-frame watch of a running web request.
    void Update(float unscaledDeltaTime);

    /// The loaded bundle: from the cache when its URL is loaded there, else unscrambled and loaded
    /// from the fetched bytes (once). nullptr when there are no bytes or they are not a bundle.
    std::shared_ptr<engine::AssetBundle> GetAssetBundle();

    Stage stage() const { return m_stage; }
    LoadType loadType() const { return m_loadType; }
    bool isQueued() const { return m_stage == Stage::Queued; }
    bool isRunning() const { return m_stage == Stage::Downloading; }
    bool isFinished() const { return m_stage == Stage::Completed || m_stage == Stage::Failed; }
    int retries() const { return m_Retries; }

    /// Unloads the cached bundles whose file name without its extension ends with `levelName`
    /// (case-sensitive), with everything read from them.
    static void ClearLevelBundle(const std::string& levelName);
    /// The cached bundle of a URL, or nullptr.
    static std::shared_ptr<engine::AssetBundle> CachedBundle(const std::string& url);
    static size_t CachedCount() { return m_bundlesCache.size(); }
    /// Number of bundles unscrambled and loaded from bytes so far (for tests of the cache).
    static int LoadCount() { return s_loadCount; }
    /// Unloads and forgets every cached bundle (engine reset, tests).
    static void ClearCache();

private:
    static bool IsWebAddress(const std::string& path);
    static bool WorthRetrying(const engine::HttpResponse& response);
    void BeginOperation();
    void ReadLocal();
    void OnRequestFinished(int attempt, const engine::HttpResponse& response);
    void CompleteWithBundle();
    void Fail(const std::string& message, const std::string& detail);
    void CompleteNow();

    static inline std::map<std::string, std::shared_ptr<engine::AssetBundle>> m_bundlesCache;
    static inline int s_loadCount = 0;

    std::string m_bundleUrl;
    std::shared_ptr<engine::AssetBundle> m_AssetBundle;
    std::optional<std::string> m_downloadHandler;
    uint64_t m_RequestOperation = 0;
    std::shared_ptr<engine::BundleRequest> m_ProvideHandle;
    engine::BundleLocation m_Options;
    bool m_hasOptions = false;
    bool m_WebRequestCompletedCallbackCalled = false;
    bool m_timedOut = false;
    int m_Retries = 0;
    int64_t m_BytesToDownload = -1;
    int64_t m_DownloadedBytes = 0;
    bool m_Completed = false;
    std::string m_TransformedInternalId;
    uint64_t m_LastDownloadedByteCount = 0;
    float m_TimeoutTimer = 0.0f;
    int m_TimeoutOverFrames = 0;
    int m_attempt = 0;
    std::string m_loadError;
    double m_syncWaitLimitSeconds;
    Stage m_stage = Stage::Idle;
    LoadType m_loadType = LoadType::None;
};

}  // namespace game
