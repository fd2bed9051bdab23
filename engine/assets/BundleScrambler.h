#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The byte scrambling of shipped bundles: byte i is XORed with key byte i mod 32, where the
/// key is the 32 characters of the upper-case hexadecimal MD5 of the application identifier.
/// Applying it twice gives the bytes back. This hides the level files from casual reading; it
/// protects nothing (the key follows from public data), so bundles are still checked by CRC and
/// parsed as untrusted input.
class BundleScrambler {
public:
    static constexpr size_t KEY_LENGTH = 32;

    /// The key for an application identifier (a package name such as "com.studio.game").
    static std::string KeyFor(std::string_view applicationId);
    /// Scrambles (or unscrambles) `bytes` in place with `key`; an empty key changes nothing.
    static void Apply(std::string& bytes, std::string_view key);
};

}  // namespace engine
