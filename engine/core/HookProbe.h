#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

/// Tells whether a component's class overrides one of Component's virtual hooks, so that the
/// engine can skip work for hooks nobody implements (queuing contact stays, for one) without
/// asking game classes to declare anything. It compares the hook's entry in the component's
/// virtual table with the Transform's, which overrides none of the hooks. Where the virtual
/// table layout is not the Itanium one, every hook counts as overridden.
class HookProbe {
public:
    template <class... Args>
    static bool Overrides(const Component& component, void (Component::*hook)(Args...)) {
        return OverridesAgainst<Component>(component, component.gameObject().transform(), hook);
    }
    /// The same for any class with virtual hooks: `plain` is an object of a class that
    /// overrides none of Base's hooks (Base itself, when it can be made).
    template <class Base, class... Args>
    static bool OverridesAgainst(const Base& object, const Base& plain, void (Base::*hook)(Args...)) {
#if defined(__GXX_ABI_VERSION)
        std::ptrdiff_t slot = SlotOf(hook);
        if (slot < 0) return true;
        return Entry(&object, slot) != Entry(&plain, slot);
#else
        (void)object;
        (void)plain;
        (void)hook;
        return true;
#endif
    }

private:
    // An Itanium pointer to a virtual member holds the byte offset of its virtual table entry:
    // plus one in the address word, or (ARM) with the low bit of the adjustment word set.
    template <class Hook>
    static std::ptrdiff_t SlotOf(Hook hook) {
        struct Representation {
            std::uintptr_t ptr;
            std::ptrdiff_t adj;
        };
        static_assert(sizeof(Hook) == sizeof(Representation));
        Representation r;
        std::memcpy(&r, &hook, sizeof r);
#if defined(__arm__) || defined(__aarch64__)
        if ((r.adj & 1) == 0) return -1;
        return static_cast<std::ptrdiff_t>(r.ptr / sizeof(void*));
#else
        if ((r.ptr & 1) == 0) return -1;
        return static_cast<std::ptrdiff_t>((r.ptr - 1) / sizeof(void*));
#endif
    }

    static const void* Entry(const void* object, std::ptrdiff_t slot) {
        const void* const* table = nullptr;
        std::memcpy(&table, object, sizeof table);
        return table[slot];
    }
};

}  // namespace engine
