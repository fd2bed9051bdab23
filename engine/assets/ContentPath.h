#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The rules that keep names from data inside the content folder.
class ContentPath {
public:
    static constexpr size_t MAX_ADDRESS_LENGTH = 128;
    static constexpr size_t MAX_PATH_LENGTH = 512;

    /// An address key: 1 to 128 letters, digits, '-' and '_'. No dots and no separators, so an
    /// address (which may come from remote configuration) can never name a file by itself.
    static bool IsValidAddress(std::string_view address);
    /// A relative file path inside the content folder: '/'-separated parts of letters, digits,
    /// '-', '_' and '.', none of them "." or "..", nothing absolute, no backslashes.
    static bool IsSafeRelative(std::string_view path);
    /// `folder` + "/" + `relative` (just `relative` when `folder` is empty).
    static std::string Join(const std::string& folder, std::string_view relative);
};

}  // namespace engine
