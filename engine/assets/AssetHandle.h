#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/AssetOperation.h"
#include "engine/core/Wait.h"

namespace engine {

class Template;

/// The handle of an asynchronous asset request: a template load (`AssetHandle<Template>`), a
/// text load (`AssetHandle<TextAsset>`) or an instantiation (`AssetHandle<GameObject>`).
/// Copies share the request. A routine waits for it with `co_await handle;`; others register
/// Completed or poll isDone. Release gives the result back: a loaded template may then be
/// dropped from the catalog's cache, an instance is destroyed; releasing an empty, failed or
/// already released handle does nothing.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetOperation> operation) : m_op(std::move(operation)) {}

    /// True for a handle that came from a request.
    bool valid() const { return m_op != nullptr; }
    AssetStatus status() const { return m_op ? m_op->status() : AssetStatus::None; }
    /// Completed, either way.
    bool isDone() const { return m_op && m_op->isDone(); }
    bool succeeded() const { return status() == AssetStatus::Succeeded; }
    /// Why the request failed; empty otherwise.
    const std::string& error() const { return m_op ? m_op->error() : Empty(); }
    const std::string& address() const { return m_op ? m_op->address() : Empty(); }

    /// The result: `std::shared_ptr<const Template>`, `std::shared_ptr<const TextAsset>` or
    /// `GameObject*` (null when not there, or for an instance that has been destroyed).
    auto result() const {
        if constexpr (std::is_same_v<T, GameObject>) {
            return m_op ? m_op->instanceResult.Get() : nullptr;
        } else if constexpr (std::is_same_v<T, TextAsset>) {
            return m_op ? m_op->textResult : std::shared_ptr<const TextAsset>();
        } else {
            return m_op ? m_op->templateResult : std::shared_ptr<const Template>();
        }
    }

    /// Runs `callback` with this handle when the request completes (at once when it has).
    template <class F>
    void Completed(F callback) const {
        if (!m_op) return;
        AssetHandle copy = *this;
        m_op->OnCompleted([copy, callback = std::move(callback)]() mutable { callback(copy); });
    }

    /// Completes the request now, in this call (a synchronous load).
    void WaitForCompletion() const {
        if (m_op) m_op->WaitForCompletion();
    }

    /// Gives the result back (see the class comment).
    void Release() {
        if (m_op) m_op->Release();
    }

    /// `co_await handle;` in a routine resumes once the request has completed.
    WaitAwaiter operator co_await() const {
        std::shared_ptr<AssetOperation> op = m_op;
        return WaitUntil([op] { return !op || op->isDone() || op->released(); });
    }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    std::shared_ptr<AssetOperation> m_op;
};

}  // namespace engine
