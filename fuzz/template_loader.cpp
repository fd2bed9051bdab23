// libFuzzer target for the template loader: no object or scene template text may crash it;
// it either gives a template or an error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/assets/TemplateLoader.h"
#include "engine/platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetQuiet(true);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto noPrefabs = [](const std::string& address, engine::TemplateError& error) {
        error.message = "no prefab " + address;
        return std::shared_ptr<const engine::Template>();
    };
    for (bool scene : {false, true}) {
        engine::TemplateError error;
        auto made = scene ? engine::TemplateLoader::ParseScene(text, "fuzz.json", "fuzz", noPrefabs, error)
                          : engine::TemplateLoader::Parse(text, "fuzz.json", "fuzz", noPrefabs, error);
        if (!made && error.message.empty()) std::abort();
    }
    return 0;
}
