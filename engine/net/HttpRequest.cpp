/*
 * Looks up answer headers without regard to case and checks text for control characters.
 */
#include "engine/net/HttpRequest.h"

#include <cctype>

namespace engine {

std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (key.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < key.size() && same; ++i) {
            same =
                std::tolower(static_cast<unsigned char>(key[i])) == std::tolower(static_cast<unsigned char>(name[i]));
        }
        // The first match wins if a name is repeated.
        if (same) return value;
    }
    return {};
}

bool HttpRequest::IsSafeHeaderText(std::string_view text) {
    for (const char c : text) {
        // Unsigned, so bytes from 0x80 up, such as UTF-8 text, pass instead of comparing as
        // negative.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7f) return false;
    }
    return true;
}

}  // namespace engine
