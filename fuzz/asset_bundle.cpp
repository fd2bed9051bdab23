// libFuzzer target for the bundle reader: no container bytes may crash it, a refusal always says
// why, and the header check never refuses a bundle that loads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/assets/AssetBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto bundle = engine::AssetBundle::LoadFromMemory(bytes, 0, error, "fuzz");
    std::string headerError;
    const bool header = engine::AssetBundle::CheckHeader(bytes, headerError);
    if (!bundle) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (!header) std::abort();
    return 0;
}
