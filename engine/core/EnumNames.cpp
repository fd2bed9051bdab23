#include "engine/core/EnumNames.h"

namespace engine {

namespace {

std::string_view Trim(std::string_view text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

bool EnumNameTable::Find(std::string_view name, int64_t& out) const {
    for (const EnumName& entry : names) {
        if (entry.name == name) {
            out = entry.value;
            return true;
        }
    }
    return false;
}

bool EnumNameTable::Parse(std::string_view text, int64_t& out, std::string& unknown) const {
    if (!flags) {
        if (Find(text, out)) return true;
        unknown = std::string(text);
        return false;
    }
    int64_t combined = 0;
    while (true) {
        size_t bar = text.find('|');
        std::string_view part = Trim(text.substr(0, bar));
        int64_t value = 0;
        if (!Find(part, value)) {
            unknown = std::string(part);
            return false;
        }
        combined |= value;
        if (bar == std::string_view::npos) break;
        text.remove_prefix(bar + 1);
    }
    out = combined;
    return true;
}

std::string EnumNameTable::List() const {
    std::string text;
    for (const EnumName& entry : names) {
        if (!text.empty()) text += ", ";
        text += entry.name;
    }
    return text;
}

}  // namespace engine
