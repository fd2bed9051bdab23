#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/JsonDepth.h"

namespace engine {

/// Reads JSON text from outside (stand-in files, service answers, level sources, replays) into
/// an insertion-ordered value, in time linear in the text.
///
/// nlohmann's own ordered parse looks each new key up in its object by a linear scan, so an
/// object of n keys costs n² (100,000 keys took many seconds). Here each object keeps a hash
/// set of its keys while it is read. By default a repeated key keeps its first place and takes
/// the last value, as nlohmann's parse does; a strict reader refuses it instead, naming the line
/// and column where it stands. Text nested deeper than `maxDepth` is refused: copying and
/// writing a parsed value recurse once per level.
class OrderedJson {
public:
    struct Options {
        /// A key given twice in one object is an error rather than a silent overwrite.
        bool refuseRepeatedKeys = false;
        int maxDepth = JsonDepth::MAX_DEPTH;
    };

    /// The value of `text`, or none with `error` saying why (not JSON, too deep, a repeated key).
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string* error,
                                                       const Options& options);
    /// As above, with the default options (a repeated key takes the last value).
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string* error = nullptr);
    /// "line L, column C" (both from 1) of a byte offset in `text`.
    static std::string Where(std::string_view text, size_t offset);
};

}  // namespace engine
