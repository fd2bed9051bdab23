// libFuzzer target for the analytics kit's JSON reader: no input may crash it, and whatever it
// accepts must write back as text that it accepts again, with the second rewrite stable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/analytics_kit/QELTJson.h"

using game::analytics::QELTJson;
using game::analytics::QELTValue;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    QELTValue value = QELTJson::Parse(text);
    if (value.IsNull()) {
        return 0;
    }
    std::string first = QELTJson::Serialize(value);
    QELTValue again = QELTJson::Parse(first);
    if (again.IsNull() && first != "null") {
        std::abort();
    }
    std::string second = QELTJson::Serialize(again);
    std::string third = QELTJson::Serialize(QELTJson::Parse(second));
    if (second != third) {
        std::abort();
    }
    return 0;
}
