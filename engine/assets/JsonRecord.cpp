/*
 * Holds the parts of JsonRecord that do not depend on the record type: parsing, dumping, file
 * access and logging. The templates in the header call these, so a file passes through
 * ReadFileText, then ParseText, and then either ReportUnreadable or ReportProblems.
 */
#include "engine/assets/JsonRecord.h"

#include "engine/platform/File.h"
#include "engine/platform/JsonDepth.h"
#include "engine/platform/Log.h"

namespace engine {

bool JsonRecord::ParseText(std::string_view text, nlohmann::json& out, std::string& error) {
    // Both failure paths set `out` to null, so no earlier value survives a refused text.
    if (!JsonDepth::Within(text)) {
        error = "nested deeper than " + std::to_string(JsonDepth::MAX_DEPTH) + " levels";
        out = nullptr;
        return false;
    }
    try {
        out = nlohmann::json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        std::string what = e.what();
        size_t close = what.find("] ");
        // A message without the bracketed prefix is kept whole.
        error = close == std::string::npos ? what : what.substr(close + 2);
        out = nullptr;
        return false;
    }
}

std::string JsonRecord::Dump(const nlohmann::ordered_json& json, int indent) {
    return json.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string JsonRecord::Dump(const nlohmann::json& json, int indent) {
    return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonRecord::ReportUnreadable(std::string_view source, std::string_view why) {
    Log::Error(std::string(source) + ": " + std::string(why) + "; keeping the defaults");
}

void JsonRecord::ReportProblems(std::string_view source, const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) {
        Log::Warning(std::string(source) + ": member " + problem + "; keeping its default");
    }
}

bool JsonRecord::ReadFileText(const std::string& path, std::string& out) {
    std::string why;
    // The failure is logged here, so FromFile can simply return false.
    if (File::ReadAll(path, out, &why)) return true;
    Log::Error(path + ": cannot be read (" + why + "); keeping the defaults");
    return false;
}

bool JsonRecord::WriteFileText(const std::string& path, const std::string& text) {
    return File::WriteAtomic(path, text);
}

}  // namespace engine
