#pragma once

#include <memory>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/BundleProvider.h"
#include "engine/core/EngineModule.h"
#include "game/frame/EncryptedBundleResource.h"

namespace game {

/// The game's bundle provider for the scrambled level bundles: every request gets an
/// EncryptedBundleResource of its own. Web requests wait in a small queue (at most
/// `maxConcurrentRequests` run at once) and are watched once a frame through the engine's module
/// hook. Bundles it loads stay loaded when their templates are released; only
/// EncryptedBundleResource::ClearLevelBundle unloads them.
class EncryptedBundleProvider final : public engine::BundleProvider, public engine::EngineModule {
public:
    struct Options {
        /// Web requests running at once; more wait in the queue.
        int maxConcurrentRequests = 4;
        /// Wall-clock bound of the blocking wait when a bundle is needed at once.
        double syncWaitLimitSeconds = 10.0;
    };

    EncryptedBundleProvider() : EncryptedBundleProvider(Options{}) {}
    explicit EncryptedBundleProvider(Options options) : m_options(options) {}
    ~EncryptedBundleProvider() override;
    EncryptedBundleProvider(const EncryptedBundleProvider&) = delete;
    EncryptedBundleProvider& operator=(const EncryptedBundleProvider&) = delete;

    /// Makes a new resource for the request and starts it.
    void Provide(std::shared_ptr<engine::BundleRequest> request) override;

    /// Makes a provider and installs it in the catalog.
    static std::shared_ptr<EncryptedBundleProvider> Install(
        engine::AssetCatalog& catalog = engine::AssetCatalog::Main());

    /// Resources whose web request runs or waits.
    size_t pendingCount() const { return m_resources.size(); }
    size_t runningCount() const;

    void AfterUpdate(float deltaTime, float unscaledDeltaTime) override;
    void Shutdown() override;

private:
    void StartQueued();
    void EnsureRegistered();

    Options m_options;
    std::vector<std::shared_ptr<EncryptedBundleResource>> m_resources;
    bool m_registered = false;
};

}  // namespace game
