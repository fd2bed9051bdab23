#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// A multicast event, the static events of the hubs. Handlers are identified by owner and
/// member function, run synchronously in the order they were added, and see the handler list
/// as it was when the event was raised. Adding the same handler twice runs it twice; removing
/// one that was never added does nothing. A handler whose owner is an engine object that has
/// been destroyed is dropped and never runs.
template <class... Args>
class Event {
public:
    /// Adds owner->method as a handler.
    template <class C>
    void Add(C* owner, void (C::*method)(Args...)) {
        Handler h;
        h.owner = owner;
        h.ownerId = OwnerIdOf(owner);
        h.key = KeyOf(method);
        h.call = [owner, method](Args... args) { (owner->*method)(args...); };
        Push(std::move(h));
    }

    /// Removes the first handler that matches owner and method; no-op when there is none.
    template <class C>
    void Remove(C* owner, void (C::*method)(Args...)) {
        RemoveMatching(owner, KeyOf(method));
    }

    /// Adds a free or static function.
    void Add(void (*function)(Args...)) {
        Handler h;
        h.key = KeyOf(function);
        h.call = function;
        Push(std::move(h));
    }

    void Remove(void (*function)(Args...)) { RemoveMatching(nullptr, KeyOf(function)); }

    /// Adds a callable owned by `owner` (dropped when the owner is destroyed); returns a token for Remove.
    template <class C>
    int AddCallback(C* owner, std::function<void(Args...)> callback) {
        Handler h;
        h.owner = owner;
        h.ownerId = OwnerIdOf(owner);
        h.token = ++m_lastToken;
        h.call = std::move(callback);
        Push(std::move(h));
        return h.token;
    }

    void RemoveCallback(int token) {
        for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
            if (it->token == token) {
                m_handlers.erase(it);
                return;
            }
        }
    }

    /// Calls every handler with the arguments.
    void Invoke(Args... args) {
        if (m_handlers.empty()) return;
        std::vector<Handler> snapshot = m_handlers;
        for (const Handler& h : snapshot) {
            if (!OwnerAlive(h)) continue;
            h.call(args...);
        }
        PurgeDead();
    }

    /// Number of live handlers.
    size_t Count() {
        PurgeDead();
        return m_handlers.size();
    }

    void Clear() { m_handlers.clear(); }

private:
    using Key = std::array<unsigned char, 16>;

    struct Handler {
        const void* owner = nullptr;
        ObjectId ownerId;  // set when the owner is an engine object
        Key key{};
        int token = 0;
        std::function<void(Args...)> call;
    };

    template <class F>
    static Key KeyOf(F f) {
        static_assert(sizeof(F) <= sizeof(Key), "member function pointer too large");
        Key k{};
        std::memcpy(k.data(), &f, sizeof(F));
        return k;
    }

    template <class C>
    static ObjectId OwnerIdOf(C* owner) {
        if constexpr (std::is_base_of_v<Object, C>) {
            return owner ? static_cast<const Object*>(owner)->id() : ObjectId{};
        } else {
            return ObjectId{};
        }
    }

    static bool OwnerAlive(const Handler& h) { return h.ownerId.index == 0 || Object::IsAlive(h.ownerId); }

    void Push(Handler h) {
        PurgeDead();
        m_handlers.push_back(std::move(h));
    }

    void RemoveMatching(const void* owner, const Key& key) {
        for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
            if (it->token == 0 && it->owner == owner && it->key == key) {
                m_handlers.erase(it);
                return;
            }
        }
    }

    void PurgeDead() {
        std::erase_if(m_handlers, [](const Handler& h) { return !OwnerAlive(h); });
    }

    std::vector<Handler> m_handlers;
    int m_lastToken = 0;
};

}  // namespace engine
