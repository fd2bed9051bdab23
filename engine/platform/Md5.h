#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// MD5 digests (RFC 1321). For fingerprints and checksums only, never for security.
class Md5 {
public:
    /// The 16-byte digest of `data`.
    static std::array<uint8_t, 16> Digest(std::string_view data);
    /// The digest as 32 hexadecimal characters, lower case unless `upper`.
    static std::string Hex(std::string_view data, bool upper = false);
};

}  // namespace engine
