#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

/// Reads JSON text from outside (stand-in files, service answers) into an insertion-ordered
/// value, in time linear in the text.
///
/// nlohmann's own ordered parse looks each new key up in its object by a linear scan, so an
/// object of n keys costs n² (100,000 keys took many seconds). Here each object keeps a hash
/// set of its keys while it is read. A repeated key keeps its first place and takes the last
/// value, as nlohmann's parse does. Text nested deeper than engine::JsonDepth::MAX_DEPTH is
/// refused: copying and writing a parsed value recurse once per level.
class OrderedJson {
public:
    /// The value of `text`, or none with `error` saying why (not JSON, too deep).
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace sdk
