#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// A linear pre-check of JSON text from outside: how deep its arrays and objects nest.
///
/// nlohmann/json parses deep input without recursion, but copying, comparing and writing a
/// parsed value recurse once per level, so text nested thousands deep would exhaust the stack
/// later. Readers of outside JSON call Within() first and refuse deeper text with a log line.
class JsonDepth {
public:
    /// Deep enough for every file this game writes or ships; far below what exhausts a stack.
    static constexpr int MAX_DEPTH = 128;

    /// The deepest nesting of arrays and objects in `text` (brackets inside strings do not
    /// count); stops counting once `limit` is passed and returns limit + 1.
    static int Measure(std::string_view text, int limit = MAX_DEPTH);
    /// True when `text` nests no deeper than `limit`.
    static bool Within(std::string_view text, int limit = MAX_DEPTH) { return Measure(text, limit) <= limit; }
};

}  // namespace engine
