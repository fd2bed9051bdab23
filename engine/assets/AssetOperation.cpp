#include "engine/assets/AssetOperation.h"

namespace engine {

void AssetOperation::OnCompleted(std::function<void()> callback) {
    if (!callback || m_released) return;
    if (isDone())
        callback();
    else
        m_callbacks.push_back(std::move(callback));
}

void AssetOperation::RunCallbacks() {
    m_completeNow = nullptr;
    auto callbacks = std::move(m_callbacks);
    m_callbacks.clear();
    for (auto& callback : callbacks) callback();
}

void AssetOperation::Succeed() {
    if (isDone()) return;
    m_status = AssetStatus::Succeeded;
    RunCallbacks();
}

void AssetOperation::Fail(std::string error) {
    if (isDone()) return;
    m_status = AssetStatus::Failed;
    m_error = std::move(error);
    RunCallbacks();
}

void AssetOperation::Release() {
    if (m_released) return;
    m_released = true;
    m_callbacks.clear();
    if (auto release = std::move(m_release)) release();
}

void AssetOperation::WaitForCompletion() {
    if (isDone()) return;
    if (auto completeNow = m_completeNow) completeNow();
    if (!isDone()) Fail("'" + m_address + "' could not be completed at once");
}

}  // namespace engine
