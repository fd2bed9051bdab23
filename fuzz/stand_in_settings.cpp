// libFuzzer target for the stand-in settings file (stand-ins.json): no input may crash it or
// make it read a file; its JSON reader must agree with nlohmann's ordered parse.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/JsonDepth.h"
#include "engine/platform/Log.h"
#include "engine/platform/OrderedJson.h"
#include "sdk/StandInSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetQuiet(true);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The file may name a remote-configuration file: it is looked for in a folder that has none.
    sdk::StandInSettings settings;
    sdk::StandInSettings::ApplyJson(settings, text, "/nonexistent-fuzz-folder");

    const auto ours = engine::OrderedJson::Parse(text);
    const auto theirs = nlohmann::ordered_json::parse(text, nullptr, false);
    if (ours && (theirs.is_discarded() || *ours != theirs)) std::abort();
    if (!ours && !theirs.is_discarded() && engine::JsonDepth::Within(text)) std::abort();
    return 0;
}
