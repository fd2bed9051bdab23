#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

/// The one optional argument of a message sent by name. Numbers convert between the whole and
/// floating kinds and bool; text comes from std::string or a C string.
class MessageArg {
public:
    MessageArg() = default;
    template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, MessageArg>>>
    MessageArg(T&& value) : m_value(Normalise(std::forward<T>(value))) {}  // NOLINT

    bool empty() const { return !m_value.has_value(); }
    /// Name of the held type, for error lines.
    std::string TypeName() const;

    /// Converts into `out`; false (out unchanged) when the held value does not fit.
    template <class T>
    bool To(T& out) const {
        if (const T* exact = std::any_cast<T>(&m_value)) {
            out = *exact;
            return true;
        }
        if constexpr (std::is_arithmetic_v<T>) {
            double number;
            if (!AsNumber(number)) return false;
            out = static_cast<T>(number);
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            double number;
            if (!AsNumber(number)) return false;
            out = static_cast<T>(static_cast<int64_t>(number));
            return true;
        } else {
            return false;
        }
    }

    const std::any& value() const { return m_value; }

private:
    template <class T>
    static std::any Normalise(T&& value) {
        if constexpr (std::is_convertible_v<T, const char*> && !std::is_same_v<std::decay_t<T>, std::nullptr_t>) {
            return std::string(value);
        } else {
            return std::any(std::forward<T>(value));
        }
    }
    bool AsNumber(double& out) const;

    std::any m_value;
};

}  // namespace engine
