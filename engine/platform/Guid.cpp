/*
 * Draws 16 bytes from OpenSSL, or from std::random_device when that fails; NewString fixes six of
 * their bits and prints them as hexadecimal, and IsValid checks only the shape of a text.
 */
#include "engine/platform/Guid.h"

#include <openssl/rand.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <random>

namespace engine {

namespace {

std::array<uint8_t, 16> RandomBytes() {
    std::array<uint8_t, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        std::random_device device;
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(device());
    }
    return bytes;
}

// Must agree with NewString, which puts its hyphens before bytes 4, 6, 8 and 10: four bytes give 8
// digits, so the first hyphen is at index 8.
bool IsHyphenAt(size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

}  // namespace

std::string Guid::NewString() {
    std::array<uint8_t, 16> bytes = RandomBytes();
    // A random 0xff becomes 0x4f here and 0xbf on the next line, so the fourth group starts with
    // 8, 9, a or b.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(HEX[bytes[i] >> 4]);
        text.push_back(HEX[bytes[i] & 0x0F]);
    }
    return text;
}

bool Guid::IsValid(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // isxdigit is undefined for negative values, hence the cast.
        const bool ok = IsHyphenAt(i) ? text[i] == '-' : std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
        if (!ok) return false;
    }
    return true;
}

}  // namespace engine
