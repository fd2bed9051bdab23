#pragma once

#include <memory>

#include "engine/assets/BundleRequest.h"

namespace engine {

/// The hook through which the catalog gets packed bundles: fetch the file's bytes, unscramble
/// them, load them (AssetBundle::LoadFromMemory with the location's CRC) and complete the
/// request, at once or in a later frame. A provider may keep loaded bundles in a cache of its own;
/// the catalog asks again whenever it needs a bundle it does not hold, and stops using a bundle
/// once it is unloaded. Main thread.
class BundleProvider {
public:
    virtual ~BundleProvider() = default;
    /// Starts providing the bundle the request names.
    virtual void Provide(std::shared_ptr<BundleRequest> request) = 0;
};

}  // namespace engine
