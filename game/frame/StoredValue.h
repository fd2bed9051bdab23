#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Validated reads of single stored settings. Every value is checked where it enters: a key
/// that is absent gives the caller's default silently; a key that holds something unusable
/// (another kind of entry, a text that is not a number) gives the default too, with a warning
/// line naming the key, what it held and the default used. A number stored under another kind
/// (the text "12" under an int key) is still read, with a warning, so no progress is lost.
class StoredValue {
public:
    /// An integer entry.
    static int Int(std::string_view key, int defaultValue);
    /// A bool kept as an integer entry: true only when it holds 1. A value other than 0 or 1
    /// reads as false, with a warning.
    static bool Bool(std::string_view key, bool defaultValue);
    /// A whole number kept as decimal text (ticks, file times).
    static int64_t Int64Text(std::string_view key, int64_t defaultValue);
    /// A number with fraction kept as culture-invariant decimal text (Unix seconds).
    static double DoubleText(std::string_view key, double defaultValue);
    /// A decimal text, or none when absent or unusable (unusable is logged).
    static std::optional<double> FindDoubleText(std::string_view key);
    /// A text entry; another kind of entry gives the default, with a warning.
    static std::string Text(std::string_view key, std::string_view defaultValue);

    /// Stores a bool as the integer entry 1 or 0.
    static void SetBool(std::string_view key, bool value);
    /// Stores a whole number as decimal text.
    static void SetInt64Text(std::string_view key, int64_t value);
    /// Stores a number as culture-invariant decimal text that reads back exactly.
    static void SetDoubleText(std::string_view key, double value);

    /// Writes the warning line for a stored value that could not be used.
    static void WarnUnusable(std::string_view key, std::string_view held, std::string_view fallback);

private:
    enum class Kind { Absent, Int, Float, Text };
    static Kind KindOf(std::string_view key);
};

}  // namespace game
