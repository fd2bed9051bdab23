#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "game/analytics_kit/QELTMap.h"

namespace game::analytics {

class QELTValue;
using QELTList = std::vector<QELTValue>;

/// One value of the analytics kit's loose data model: null, boolean, integer, double, text,
/// list or insertion-ordered map. Values copy deeply, so a copy shares nothing with its source
/// and may be handed to another thread.
class QELTValue {
public:
    enum class Type { Null, Bool, Int, UInt, Double, String, List, Map };

    QELTValue() = default;
    QELTValue(std::nullptr_t) {}
    QELTValue(bool b) : m_data(b) {}
    /// Any integer type. Unsigned values above the signed 64-bit range keep their exact value.
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) QELTValue(T v) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
            if (v > static_cast<T>(INT64_MAX)) {
                m_data = static_cast<std::uint64_t>(v);
                return;
            }
        }
        m_data = static_cast<std::int64_t>(v);
    }
    /// A character becomes a one-character text.
    QELTValue(char c) : m_data(std::string(1, c)) {}
    QELTValue(double d) : m_data(d) {}
    /// A float is kept as the double nearest to its shortest decimal text, so it is written
    /// with the float's own digits (0.1f is written as 0.1).
    QELTValue(float f);
    QELTValue(const char* s) : m_data(std::string(s ? s : "")) {}
    QELTValue(std::string s) : m_data(std::move(s)) {}
    QELTValue(std::string_view s) : m_data(std::string(s)) {}
    QELTValue(QELTList list) : m_data(std::move(list)) {}
    QELTValue(QELTMap map) : m_data(std::move(map)) {}

    Type GetType() const { return static_cast<Type>(m_data.index()); }
    bool IsNull() const { return GetType() == Type::Null; }
    bool IsBool() const { return GetType() == Type::Bool; }
    /// True for integers of either representation.
    bool IsInt() const { return GetType() == Type::Int || GetType() == Type::UInt; }
    bool IsDouble() const { return GetType() == Type::Double; }
    bool IsNumber() const { return IsInt() || IsDouble(); }
    bool IsString() const { return GetType() == Type::String; }
    bool IsList() const { return GetType() == Type::List; }
    bool IsMap() const { return GetType() == Type::Map; }

    /// The boolean, or fallback for another type.
    bool AsBool(bool fallback = false) const;
    /// The integer (saturated for huge unsigned values), or fallback for another type.
    std::int64_t AsInt(std::int64_t fallback = 0) const;
    /// The unsigned integer when the value is one above the signed range.
    std::uint64_t AsUInt() const;
    /// The double; integers convert; fallback for another type.
    double AsDouble(double fallback = 0) const;
    /// The text, or the empty text for another type.
    const std::string& AsString() const;
    /// The list, or an empty list for another type.
    const QELTList& AsList() const;
    /// The map, or an empty map for another type.
    const QELTMap& AsMap() const;
    /// Mutable access; the value must hold that type.
    QELTList& List() { return std::get<QELTList>(m_data); }
    QELTMap& Map() { return std::get<QELTMap>(m_data); }

    bool operator==(const QELTValue& other) const { return m_data == other.m_data; }

private:
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, QELTList, QELTMap> m_data;
};

}  // namespace game::analytics
