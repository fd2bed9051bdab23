/*
 * Answers a bundle request within the call itself, from a cache of loaded bundles or by reading
 * the file and loading its bytes. Every path through Provide ends in exactly one Complete or Fail.
 */
#include "engine/assets/LocalBundleProvider.h"

#include "engine/platform/File.h"

namespace engine {

void LocalBundleProvider::Provide(std::shared_ptr<BundleRequest> request) {
    const BundleLocation& location = request->location();
    auto cached = m_cache.find(location.path);
    if (cached != m_cache.end()) {
        if (cached->second->isLoaded()) {
            request->Complete(cached->second);
            return;
        }
        // A bundle can be unloaded while its entry stays here, so the stale entry is dropped and
        // the file is read afresh.
        m_cache.erase(cached);
    }
    if (location.scrambled && !m_unscramble) {
        request->Fail("bundle '" + location.name + "' is scrambled and no unscrambler is set");
        return;
    }
    std::string bytes;
    std::string readError;
    if (!AssetBundle::ReadFile(location.path, location.scrambled ? m_unscramble : nullptr, bytes, readError)) {
        request->Fail("Unable to load asset bundle from : " + location.path + " (" + readError + ")");
        return;
    }
    ++m_loads;
    if (location.scrambled) m_unscramble(bytes);
    std::string error;
    auto bundle = AssetBundle::LoadFromMemory(bytes, location.crc, error, location.name);
    if (!bundle) {
        request->Fail("bundle '" + location.name + "' (" + location.path + "): " + error);
        return;
    }
    // Only a bundle that loaded is cached, so a path that failed is tried again on the next
    // request.
    m_cache[location.path] = bundle;
    request->Complete(std::move(bundle));
}

void LocalBundleProvider::Clear() {
    for (auto& [path, bundle] : m_cache) bundle->Unload();
    m_cache.clear();
}

}  // namespace engine
