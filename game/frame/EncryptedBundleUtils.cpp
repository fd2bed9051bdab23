#include "game/frame/EncryptedBundleUtils.h"

#include "engine/platform/Device.h"
#include "engine/platform/Md5.h"

namespace game {

std::string EncryptedBundleUtils::KeyFor(std::string_view applicationId) {
    return engine::Md5::Hex(applicationId, true);
}

std::string& EncryptedBundleUtils::DecryptXOR(std::string& data) {
    return DecryptXOR(data, engine::Device::packageName);
}

std::string& EncryptedBundleUtils::DecryptXOR(std::string& data, std::string_view applicationId) {
    if (data.empty()) return data;
    const std::string key = KeyFor(applicationId);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(data[i] ^ key[i % key.size()]);
    return data;
}

}  // namespace game
