/*
 * Runs the data through OpenSSL's EVP interface in one go; Hex prints the result of Digest.
 */
#include "engine/platform/Md5.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/platform/Log.h"

namespace engine {

std::array<uint8_t, 16> Md5::Digest(std::string_view data) {
    std::array<uint8_t, 16> digest{};
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned int length = 0;
    // The steps run in order and stop at the first failure; the unique_ptr frees the context
    // either way.
    const bool ok = context != nullptr && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) == 1 &&
                    EVP_DigestUpdate(context.get(), data.data(), data.size()) == 1 &&
                    EVP_DigestFinal_ex(context.get(), digest.data(), &length) == 1 && length == digest.size();
    if (!ok) {
        Log::Error("Md5: the digest is not available");
        // Clears what a failed step may have written, so a failure gives 16 zero bytes and Hex 32
        // zeros.
        digest.fill(0);
    }
    return digest;
}

std::string Md5::Hex(std::string_view data, bool upper) {
    const char* hex = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (uint8_t byte : Digest(data)) {
        // High half first: 0x3c gives "3c".
        text.push_back(hex[byte >> 4]);
        text.push_back(hex[byte & 0x0F]);
    }
    return text;
}

}  // namespace engine
