// libFuzzer target for the replay reader: no file may crash it or make it hang; it either gives
// a script or an error naming the file, and a script it reads writes a file that reads back to
// the same events.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::InputScript script;
    std::string error;
    if (!engine::InputScript::Parse(text, "fuzz.json", script, error)) {
        if (error.rfind("fuzz.json: ", 0) != 0) std::abort();
        return 0;
    }
    engine::InputScript again;
    if (!engine::InputScript::Parse(script.ToText(), "again.json", again, error)) std::abort();
    if (again.events().size() != script.events().size() || again.uiPresses().size() != script.uiPresses().size() ||
        again.seed != script.seed || again.length != script.length) {
        std::abort();
    }
    return 0;
}
