#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Random (version 4) identifiers in their 36-character text form.
class Guid {
public:
    /// A new random identifier, lower case "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
    static std::string NewString();
    /// True for a 36-character "8-4-4-4-12" hexadecimal text (either case).
    static bool IsValid(std::string_view text);
};

}  // namespace engine
