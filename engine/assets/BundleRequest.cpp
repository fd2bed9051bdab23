#include "engine/assets/BundleRequest.h"

namespace engine {

void BundleRequest::Complete(std::shared_ptr<AssetBundle> bundle) {
    if (m_done) return;
    if (!bundle) {
        Fail("Unable to load asset bundle from : " + m_location.path);
        return;
    }
    m_done = true;
    m_bundle = std::move(bundle);
    m_completeNow = nullptr;
}

void BundleRequest::Fail(std::string message) {
    if (m_done) return;
    m_done = true;
    m_error = std::move(message);
    m_completeNow = nullptr;
}

void BundleRequest::WaitForCompletion() {
    if (m_done) return;
    if (m_completeNow) {
        auto completeNow = std::move(m_completeNow);
        completeNow();
    }
    if (!m_done) Fail("bundle '" + m_location.name + "' could not be loaded at once");
}

}  // namespace engine
