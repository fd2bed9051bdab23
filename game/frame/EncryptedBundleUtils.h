#pragma once

#include <string>
#include <string_view>

namespace game {

/// The byte scrambling of the shipped level bundles. The key is built on every call from the
/// application identifier (Device::packageName): the 32 upper-case hexadecimal characters of its
/// MD5 digest. Byte i is XORed with key byte i mod 32, so the operation is its own inverse. It hides
/// the files from casual reading only; bundles are still checked and parsed as untrusted input.
class EncryptedBundleUtils {
public:
    EncryptedBundleUtils() = delete;

    /// Unscrambles (or scrambles) `data` in place with the key of the running application and
    /// returns the same buffer.
    static std::string& DecryptXOR(std::string& data);
    /// The same with the key of another application identifier (the bundle build, tests).
    static std::string& DecryptXOR(std::string& data, std::string_view applicationId);
    /// The 32-byte key of an application identifier.
    static std::string KeyFor(std::string_view applicationId);
};

}  // namespace game
