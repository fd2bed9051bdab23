/*
 * Hands each bundle request to its own resource and keeps those that are still unfinished in
 * arrival order. A frame hook updates them, drops the finished ones and starts waiting ones while
 * slots are free. The hook is registered with the engine on demand.
 */
#include "game/frame/EncryptedBundleProvider.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace game {

EncryptedBundleProvider::~EncryptedBundleProvider() {
    if (m_registered && engine::Engine::IsRunning()) engine::Engine::RemoveModule(*this);
}

std::shared_ptr<EncryptedBundleProvider> EncryptedBundleProvider::Install(engine::AssetCatalog& catalog) {
    auto provider = std::make_shared<EncryptedBundleProvider>();
    catalog.SetBundleProvider(provider);
    return provider;
}

void EncryptedBundleProvider::Provide(std::shared_ptr<engine::BundleRequest> request) {
    auto resource = std::make_shared<EncryptedBundleResource>(m_options.syncWaitLimitSeconds);
    resource->Start(std::move(request));
    // A local bundle, or a request without a path, has already completed or failed inside Start
    // and needs no queue place.
    if (resource->isFinished()) return;
    m_resources.push_back(std::move(resource));
    StartQueued();
    EnsureRegistered();
}

size_t EncryptedBundleProvider::runningCount() const {
    return static_cast<size_t>(std::count_if(m_resources.begin(), m_resources.end(),
                                             [](const auto& resource) { return resource->isRunning(); }));
}

void EncryptedBundleProvider::StartQueued() {
    std::erase_if(m_resources, [](const auto& resource) { return resource->isFinished(); });
    size_t running = runningCount();
    for (const auto& resource : m_resources) {
        // A limit of zero or less still lets one request run, so the queue can't stall on the
        // setting.
        if (running >= static_cast<size_t>(std::max(1, m_options.maxConcurrentRequests))) break;
        if (!resource->isQueued()) continue;
        resource->BeginRequest();
        if (resource->isRunning()) ++running;
    }
    std::erase_if(m_resources, [](const auto& resource) { return resource->isFinished(); });
}

void EncryptedBundleProvider::AfterUpdate(float, float unscaledDeltaTime) {
    // Works on a copy because an update may end a request, and code run by that may call Provide
    // and change m_resources. The copy also keeps the resources alive during the loop.
    std::vector<std::shared_ptr<EncryptedBundleResource>> resources = m_resources;
    for (const auto& resource : resources) resource->Update(unscaledDeltaTime);
    StartQueued();
}

// Clears the flag so that the destructor doesn't try to remove the module again.
void EncryptedBundleProvider::Shutdown() { m_registered = false; }

void EncryptedBundleProvider::EnsureRegistered() {
    // Tried again on each Provide that leaves work pending, so a provider made before the engine
    // runs is registered later.
    if (m_registered || !engine::Engine::IsRunning()) return;
    engine::Engine::AddModule(*this);
    m_registered = true;
}

}  // namespace game
