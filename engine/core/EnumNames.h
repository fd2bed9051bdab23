#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// One named value of an enumeration.
struct EnumName {
    std::string_view name;
    int64_t value = 0;

    template <class E>
    requires std::is_enum_v<E>
    constexpr EnumName(std::string_view n, E v) : name(n), value(static_cast<int64_t>(v)) {}
};

/// The names of an enumeration's values, so content files can write "Dynamic" instead of 0.
/// An enumeration gets names by declaring, next to itself, a function found by argument lookup:
///
///     inline EnumNameTable EnumNamesOf(BodyKind) {
///         static constexpr EnumName names[] = {{"Dynamic", BodyKind::Dynamic}, {"Static", BodyKind::Static}};
///         return {names};
///     }
///
/// A flag set (values combined with |) returns `{names, EnumNameTable::Flags}`; its fields then
/// also take a list of names or a "|"-joined text of them.
struct EnumNameTable {
    static constexpr bool Flags = true;

    std::span<const EnumName> names;
    bool flags = false;

    /// The value of `name`; false when no value has that name.
    bool Find(std::string_view name, int64_t& out) const;
    /// The value of a name, or of a "|"-joined text of names for a flag set (spaces around each
    /// name are ignored). False with `unknown` set to the first name that is not known.
    bool Parse(std::string_view text, int64_t& out, std::string& unknown) const;
    /// "Dynamic, Kinematic, Static", for messages.
    std::string List() const;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNamesOf(e) } -> std::convertible_to<EnumNameTable>;
};

}  // namespace engine
