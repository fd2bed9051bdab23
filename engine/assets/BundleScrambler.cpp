#include "engine/assets/BundleScrambler.h"

#include "engine/platform/Md5.h"

namespace engine {

std::string BundleScrambler::KeyFor(std::string_view applicationId) { return Md5::Hex(applicationId, true); }

void BundleScrambler::Apply(std::string& bytes, std::string_view key) {
    if (key.empty()) return;
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
}

}  // namespace engine
