#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/PersistentCall.h"

namespace engine {

/// The event of a UI control (a button's click, a toggle's change): the calls set up in data
/// run first, in order, then the listeners added at run time. Listeners owned by an engine
/// object stop running once the owner is destroyed. Only the data-set calls are copied with
/// the control.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a run-time listener; returns a token for RemoveListener.
    int AddListener(Listener listener) { return Push(ObjectId{}, std::move(listener)); }
    /// Adds owner->method; dropped when the owner (an engine object) is destroyed.
    template <class C>
    int AddListener(C* owner, void (C::*method)(Args...)) {
        ObjectId id{};
        if constexpr (std::is_base_of_v<Object, C>) id = owner->id();
        return Push(id, [owner, method](Args... args) { (owner->*method)(args...); });
    }
    void RemoveListener(int token) {
        std::erase_if(m_listeners, [token](const Entry& e) { return e.token == token; });
    }
    /// Removes every run-time listener (the data-set calls stay).
    void RemoveAllListeners() { m_listeners.clear(); }
    /// Run-time listeners still alive.
    size_t listenerCount() const {
        size_t n = 0;
        for (const Entry& e : m_listeners) n += Alive(e) ? 1 : 0;
        return n;
    }

    /// The calls set up in data.
    std::vector<PersistentCall>& persistentCalls() { return m_calls; }
    const std::vector<PersistentCall>& persistentCalls() const { return m_calls; }

    /// Runs the data-set calls, then the listeners (as they were when the event was raised).
    void Invoke(Args... args) {
        MessageArg dynamic = First(args...);
        std::vector<PersistentCall> calls = m_calls;
        for (const PersistentCall& call : calls) call.Invoke(dynamic);
        std::vector<Entry> listeners = m_listeners;
        for (const Entry& e : listeners) {
            if (Alive(e)) e.call(args...);
        }
        std::erase_if(m_listeners, [](const Entry& e) { return !Alive(e); });
    }

private:
    struct Entry {
        int token = 0;
        ObjectId owner;
        Listener call;
    };

    static bool Alive(const Entry& e) { return e.owner.index == 0 || Object::IsAlive(e.owner); }
    static MessageArg First() { return {}; }
    template <class A, class... Rest>
    static MessageArg First(A first, Rest...) {
        return MessageArg(first);
    }

    int Push(ObjectId owner, Listener listener) {
        m_listeners.push_back({++m_lastToken, owner, std::move(listener)});
        return m_lastToken;
    }

    std::vector<PersistentCall> m_calls;
    std::vector<Entry> m_listeners;
    int m_lastToken = 0;
};

}  // namespace engine
