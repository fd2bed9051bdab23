// libFuzzer target for the analytics kit's trace readers (Android tombstones in protobuf form
// and ANR text dumps): no input may crash them or make them read past their bytes, and every
// report they give has its seven fields in order, as valid UTF-8 within the length caps.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "game/analytics_kit/QELTCrashReport.h"
#include "game/analytics_kit/QELTText.h"

using game::analytics::QELTCrashReport;
using game::analytics::QELTText;
using game::analytics::QELTValue;

namespace {

constexpr const char* FIELDS[] = {"stack",        "message",   "signal",         "abort_message",
                                  "crash_thread", "build_ids", "fingerprint_key"};

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool ValidText(const QELTValue& value) {
    return value.IsString() && QELTText::Sanitize(value.AsString()) == value.AsString();
}

bool WithinUnits(const QELTValue& value, std::size_t units) {
    return QELTText::Cut(value.AsString(), units) == value.AsString();
}

void Check(const QELTValue& report) {
    if (report.IsNull()) {
        return;
    }
    Require(report.IsMap() && report.AsMap().Size() == std::size(FIELDS));
    std::size_t i = 0;
    for (const auto& [key, value] : report.AsMap()) {
        Require(key == FIELDS[i++]);
        if (key == "build_ids") {
            Require(value.IsMap());
            for (const auto& [lib, id] : value.AsMap()) {
                Require(QELTText::Sanitize(lib) == lib && ValidText(id));
            }
        } else {
            Require(ValidText(value));
        }
    }
    Require(WithinUnits(*report.AsMap().Find("stack"), 4000));
    Require(WithinUnits(*report.AsMap().Find("abort_message"), 500));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(QELTCrashReport::ParseTombstone(bytes));
    Check(QELTCrashReport::ParseAnr(QELTText::Sanitize(bytes)));
    // Through the stream reader, as the crash report reads an exit record's trace.
    std::istringstream trace{std::string(bytes)};
    Check(QELTCrashReport::Read(&trace, size % 2 == 0 ? 5 : 6));
    return 0;
}
