#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// A multicast event, the static events of the hubs. Handlers are identified by owner and
/// member function, run synchronously in the order they were added, and see the handler list
/// as it was when the event was raised: a handler added during a raise waits for the next one,
/// and one removed during a raise still runs in it (not in a raise started after the removal).
/// Adding the same handler twice runs it twice; removing one that was never added does
/// nothing. A handler whose owner is an engine object that has been destroyed is dropped and
/// never runs.
///
/// A raise copies nothing: it walks the list as far as it reached when the raise began.
/// Handlers live at fixed addresses while a raise runs, and a removal during one only marks
/// the handler, so the list is compacted once no raise is running.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds owner->method as a handler.
    template <class C>
    void Add(C* owner, void (C::*method)(Args...)) {
        auto h = std::make_unique<Handler>();
        h->owner = owner;
        h->ownerId = OwnerIdOf(owner);
        h->key = KeyOf(method);
        h->call = [owner, method](Args... args) { (owner->*method)(args...); };
        Push(std::move(h));
    }

    /// Removes the first handler that matches owner and method; no-op when there is none.
    template <class C>
    void Remove(C* owner, void (C::*method)(Args...)) {
        RemoveFirst([&](const Handler& h) { return h.token == 0 && h.owner == owner && h.key == KeyOf(method); });
    }

    /// Adds a free or static function.
    void Add(void (*function)(Args...)) {
        auto h = std::make_unique<Handler>();
        h->key = KeyOf(function);
        h->call = function;
        Push(std::move(h));
    }

    void Remove(void (*function)(Args...)) {
        RemoveFirst([&](const Handler& h) { return h.token == 0 && h.owner == nullptr && h.key == KeyOf(function); });
    }

    /// Adds a callable owned by `owner` (dropped when the owner is destroyed); returns a token for Remove.
    template <class C>
    int AddCallback(C* owner, std::function<void(Args...)> callback) {
        auto h = std::make_unique<Handler>();
        h->owner = owner;
        h->ownerId = OwnerIdOf(owner);
        h->token = ++m_lastToken;
        h->call = std::move(callback);
        const int token = h->token;
        Push(std::move(h));
        return token;
    }

    void RemoveCallback(int token) {
        RemoveFirst([&](const Handler& h) { return h.token == token; });
    }

    /// Calls every handler with the arguments.
    void Invoke(Args... args) {
        if (m_handlers.empty()) return;
        const uint64_t raise = ++m_clock;
        const size_t count = m_handlers.size();  // handlers added from here on wait
        ++m_raising;
        bool dead = false;
        for (size_t i = 0; i < count; ++i) {
            Handler& h = *m_handlers[i];  // stays put: nothing is erased while raising
            if (h.removedAt != 0 && h.removedAt < raise) continue;
            if (!OwnerAlive(h)) {
                dead = true;
                continue;
            }
            h.call(args...);
        }
        --m_raising;
        if (dead || m_removed) Compact();
    }

    /// Number of live handlers.
    size_t Count() {
        Compact();
        size_t n = 0;
        for (const auto& h : m_handlers) n += h->removedAt == 0 && OwnerAlive(*h) ? 1 : 0;
        return n;
    }

    void Clear() {
        if (m_raising == 0) {
            m_handlers.clear();
            m_removed = false;
            return;
        }
        for (auto& h : m_handlers) MarkRemoved(*h);
    }

private:
    using Key = std::array<unsigned char, 16>;

    struct Handler {
        const void* owner = nullptr;
        ObjectId ownerId;  // set when the owner is an engine object
        Key key{};
        int token = 0;
        uint64_t removedAt = 0;  // the clock when it was removed during a raise; 0: in the list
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

    void Push(std::unique_ptr<Handler> h) {
        Compact();
        m_handlers.push_back(std::move(h));
    }

    void MarkRemoved(Handler& h) {
        if (h.removedAt != 0) return;
        h.removedAt = ++m_clock;
        m_removed = true;
    }

    template <class Match>
    void RemoveFirst(Match match) {
        for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
            Handler& h = **it;
            if (h.removedAt != 0 || !match(h)) continue;
            if (m_raising > 0) {
                MarkRemoved(h);  // a raise running may still call it
            } else {
                m_handlers.erase(it);
            }
            return;
        }
    }

    /// Drops removed handlers and those of destroyed owners, unless a raise is running.
    void Compact() {
        if (m_raising > 0) return;
        std::erase_if(m_handlers, [](const auto& h) { return h->removedAt != 0 || !OwnerAlive(*h); });
        m_removed = false;
    }

    std::vector<std::unique_ptr<Handler>> m_handlers;
    int m_lastToken = 0;
    int m_raising = 0;       // raises running (a handler may raise the event again)
    bool m_removed = false;  // some handler is marked removed
    uint64_t m_clock = 0;    // orders raises and removals made during them
};

}  // namespace engine
