#pragma once

#include <string>

namespace engine {

/// A text file of the content (a JSON configuration, for example), as loaded by address.
struct TextAsset {
    std::string address;
    /// Where it came from, for messages.
    std::string file;
    std::string text;
};

}  // namespace engine
