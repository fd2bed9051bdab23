/*
 * Checks names and paths character by character against a fixed ASCII set, and joins a folder to a
 * path without checking either.
 */
#include "engine/assets/ContentPath.h"

namespace engine {

namespace {

// Explicit ranges keep the answer independent of the locale; bytes of non-ASCII UTF-8 text are
// refused.
bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

bool ContentPath::IsValidAddress(std::string_view address) {
    if (address.empty() || address.size() > MAX_ADDRESS_LENGTH) return false;
    for (char c : address) {
        if (!IsWordChar(c)) return false;
    }
    return true;
}

bool ContentPath::IsSafeRelative(std::string_view path) {
    if (path.empty() || path.size() > MAX_PATH_LENGTH) return false;
    size_t start = 0;
    // `<=` allows one more round after a trailing slash: for "a/" start becomes 2, the part is
    // empty and the path is refused. A leading or doubled slash fails on an empty part too.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part) {
            if (!IsWordChar(c) && c != '.') return false;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::string ContentPath::Join(const std::string& folder, std::string_view relative) {
    if (folder.empty()) return std::string(relative);
    if (folder.back() == '/') return folder + std::string(relative);
    return folder + "/" + std::string(relative);
}

}  // namespace engine
