#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

struct FieldValue;

/// Named values in field order, the contents of one component or record.
using FieldMap = std::vector<std::pair<std::string, FieldValue>>;

/// The kind a field of type T is kept as in a FieldValue: every whole number as int64_t, every
/// floating number as double, the other kinds as they are.
template <class T>
using FieldStorageOf = std::conditional_t<
    std::is_same_v<T, bool>, bool,
    std::conditional_t<std::is_integral_v<T>, int64_t, std::conditional_t<std::is_floating_point_v<T>, double, T>>>;

/// One field's value taken out of a component: a neutral form that cloning, template loading
/// and dumps share.
struct FieldValue {
    /// A reference to another object, by id.
    struct ObjectRef {
        ObjectId id;
        bool operator==(const ObjectRef&) const = default;
    };
    using List = std::vector<FieldValue>;
    using Map = FieldMap;
    using Storage =
        std::variant<std::monostate, bool, int64_t, double, std::string, Vector2, Vector3, Color, ObjectRef, List, Map>;

    Storage value;

    FieldValue() = default;
    template <class T>
    FieldValue(T v) : value(std::move(v)) {}  // NOLINT

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value);
    }
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value);
    }

    /// Human-readable text, e.g. `{m_speed: 2.5, target: <ref 12>}`.
    std::string ToString() const;
    /// The entry named `name` in a map, or nullptr.
    static const FieldValue* Find(const FieldMap& map, std::string_view name);
};

}  // namespace engine
