#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace game::analytics {

/// A list of handlers of one kit event, raised on the main thread. Handlers run in the order
/// they were added, over a snapshot taken at the raise; one that throws is logged and the
/// others still run.
template <typename... Args>
class QELTHandlers {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler; returns its id (never 0).
    int Add(Handler handler) {
        int id = m_nextId++;
        m_handlers.emplace_back(id, std::move(handler));
        return id;
    }
    /// Removes a handler; an unknown id is a no-op.
    void Remove(int id) {
        std::erase_if(m_handlers, [id](const auto& entry) { return entry.first == id; });
    }
    /// Removes every handler.
    void Clear() { m_handlers.clear(); }
    /// Whether no handler is registered.
    bool Empty() const { return m_handlers.empty(); }
    /// Calls every handler.
    void Raise(const Args&... args) const {
        std::vector<std::pair<int, Handler>> snapshot = m_handlers;
        for (const auto& [id, handler] : snapshot) {
            try {
                handler(args...);
            } catch (...) {
                engine::Log::Warning("QELTRemoteConfig: an event handler failed");
            }
        }
    }

private:
    std::vector<std::pair<int, Handler>> m_handlers;
    int m_nextId = 1;
};

}  // namespace game::analytics
