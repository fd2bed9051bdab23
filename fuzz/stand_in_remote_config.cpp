// libFuzzer target for a --remote-config file: no input may crash it; what it accepts is a JSON
// object whose every member became one remote value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/Log.h"
#include "engine/platform/OrderedJson.h"
#include "sdk/StandInSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetQuiet(true);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    sdk::StandInSettings settings;
    const bool read = sdk::StandInSettings::ApplyRemoteConfigText(settings, text, "fuzz");
    const auto json = engine::OrderedJson::Parse(text);
    if (read != (json && json->is_object())) std::abort();
    if (read && settings.remoteValues.size() != json->size()) std::abort();
    return 0;
}
