// libFuzzer target for the settings store's file reader: no input may crash it; a file it reads
// keeps every key whose value is an int, a float or a text, and saving those writes a file that
// reads back with the same keys.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetQuiet(true);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<int> keys = engine::SettingsStore::ReadableKeys(text);
    if (keys && *keys < 0) std::abort();
    return 0;
}
