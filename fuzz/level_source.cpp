// libFuzzer target for the level reader (the compact rows form): no source may crash it or make
// it hang; it either gives a template, which is valid JSON, or an error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/assets/LevelSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string level, error;
    if (!engine::LevelSource::ToTemplate(text, level, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (!nlohmann::json::accept(level)) std::abort();
    return 0;
}
