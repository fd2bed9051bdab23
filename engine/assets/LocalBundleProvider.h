#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/BundleProvider.h"

namespace engine {

/// The built-in bundle provider: reads the bundle file at once, unscrambles it with the given
/// function (scrambled bundles fail without one), loads it with the location's CRC and keeps
/// the loaded bundle in a cache keyed by path, so a bundle is loaded once until it is unloaded.
class LocalBundleProvider final : public BundleProvider {
public:
    /// Turns scrambled file bytes back into container bytes, in place.
    using Unscrambler = std::function<void(std::string& bytes)>;

    explicit LocalBundleProvider(Unscrambler unscramble = {}) : m_unscramble(std::move(unscramble)) {}

    void Provide(std::shared_ptr<BundleRequest> request) override;

    /// Unloads and forgets every cached bundle.
    void Clear();
    /// Number of bundles in the cache.
    size_t cachedCount() const { return m_cache.size(); }
    /// How many times a bundle was read from its file (for tests of the cache).
    int loadCount() const { return m_loads; }

private:
    Unscrambler m_unscramble;
    std::map<std::string, std::shared_ptr<AssetBundle>> m_cache;
    int m_loads = 0;
};

}  // namespace engine
