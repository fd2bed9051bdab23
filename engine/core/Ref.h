#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// A weak, generation-checked handle to an engine object. Reads as null once the object is
/// destroyed, so it is the way to keep another object across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                        // NOLINT: lets `Ref<T> r = nullptr` read naturally
    Ref(T* object) : m_id(object ? object->id() : ObjectId{}) {}  // NOLINT
    Ref(T& object) : m_id(object.id()) {}                         // NOLINT
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : m_id(other.id()) {}  // NOLINT: upcast

    /// The object, or nullptr when it has been destroyed or the handle is empty.
    T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs an engine object type");
        return static_cast<T*>(Object::Resolve(m_id));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// The id the handle was made from (stays after the object is gone).
    ObjectId id() const { return m_id; }
    void Reset() { m_id = {}; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    ObjectId m_id;
};

}  // namespace engine
