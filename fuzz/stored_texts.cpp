// libFuzzer target for the stored list and map texts ("1,2,3", "4:0,1:2"): no input may crash
// them, and what they read writes back as text that reads to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/Log.h"
#include "game/frame/SettingsExtension.h"

using game::SettingsExtension;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetQuiet(true);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto list = SettingsExtension::ParseList(text, ',')) {
        auto again = SettingsExtension::ParseList(SettingsExtension::ListToText(*list, ','), ',');
        if (!again || *again != *list) std::abort();
    }
    if (auto map = SettingsExtension::ParseMap(text, ',', ':')) {
        auto again = SettingsExtension::ParseMap(SettingsExtension::MapToText(*map, ',', ':'), ',', ':');
        if (!again || !(*again == *map)) std::abort();
    }
    if (auto map = SettingsExtension::ParseMap(text, ';', ':')) {
        auto again = SettingsExtension::ParseMap(SettingsExtension::DictionaryToString(*map), ';', ':');
        if (!again || !(*again == *map)) std::abort();
    }
    return 0;
}
