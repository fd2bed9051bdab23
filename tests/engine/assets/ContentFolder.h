#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace assets_tests {

/// A fresh folder of content files for one test (a TempDir that writes into sub-folders),
/// removed with everything in it afterwards.
class ContentFolder : public test_support::TempDir {
public:
    const std::string& path() const { return Path(); }

    /// Writes `text` to a file of the folder, making its sub-folders.
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path file = File(relative);
        std::filesystem::create_directories(file.parent_path());
        test_support::WriteText(file.string(), text);
    }
    std::string Read(const std::string& relative) const { return test_support::ReadText(File(relative)); }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(File(relative)); }
};

/// The source tree's folder, from the environment the test runner sets.
inline std::string SourceDir() {
    const char* dir = std::getenv("GAME_SOURCE_DIR");
    return dir ? dir : "";
}

}  // namespace assets_tests
