#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Template;

/// Where an asynchronous asset request stands.
enum class AssetStatus { None, Pending, Succeeded, Failed };

/// The shared state of one asynchronous asset request; the catalog fills it and AssetHandle
/// reads it. Game code uses AssetHandle.
class AssetOperation {
public:
    AssetOperation(std::string address, int priority) : m_address(std::move(address)), m_priority(priority) {}

    const std::string& address() const { return m_address; }
    int priority() const { return m_priority; }
    AssetStatus status() const { return m_status; }
    bool isDone() const { return m_status == AssetStatus::Succeeded || m_status == AssetStatus::Failed; }
    const std::string& error() const { return m_error; }
    bool released() const { return m_released; }

    /// Results; which one is set depends on the request.
    std::shared_ptr<const Template> templateResult;
    std::shared_ptr<const TextAsset> textResult;
    Ref<GameObject> instanceResult;

    /// Runs `callback` when the request completes (at once when it already has).
    void OnCompleted(std::function<void()> callback);
    /// Completes the request; the callbacks run once, in the order they were added.
    void Succeed();
    void Fail(std::string error);
    /// Gives the result back (what that means is the catalog's `release` action); a released
    /// request that has not completed yet is abandoned. Only the first call counts.
    void Release();
    /// Completes the request now, in this call.
    void WaitForCompletion();

    /// Set by the catalog.
    void SetReleaseAction(std::function<void()> release) { m_release = std::move(release); }
    void SetCompleteNow(std::function<void()> completeNow) { m_completeNow = std::move(completeNow); }

private:
    void RunCallbacks();

    std::string m_address;
    int m_priority = 0;
    AssetStatus m_status = AssetStatus::Pending;
    std::string m_error;
    bool m_released = false;
    std::vector<std::function<void()>> m_callbacks;
    std::function<void()> m_release;
    std::function<void()> m_completeNow;
};

}  // namespace engine
