#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace assets_tests {

/// A fresh folder of content files for one test, removed with everything in it afterwards.
class ContentFolder {
public:
    ContentFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "assets-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~ContentFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string File(const std::string& relative) const { return m_path + "/" + relative; }

    /// Writes `text` to a file of the folder, making its sub-folders.
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path file = File(relative);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    std::string Read(const std::string& relative) const {
        std::ifstream in(File(relative), std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(File(relative)); }

private:
    std::string m_path;
};

/// The source tree's folder, from the environment the test runner sets.
inline std::string SourceDir() {
    const char* dir = std::getenv("GAME_SOURCE_DIR");
    return dir ? dir : "";
}

}  // namespace assets_tests
