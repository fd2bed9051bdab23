#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// gzip (RFC 1952) through zlib.
class Gzip {
public:
    /// The data as a gzip stream.
    static std::string Compress(std::string_view data);
    /// Unpacks a gzip stream into `out`; false for a broken stream or one that would unpack to
    /// more than `maxSize` bytes.
    static bool Decompress(std::string_view compressed, std::string& out, size_t maxSize = 64u << 20);
};

}  // namespace engine
