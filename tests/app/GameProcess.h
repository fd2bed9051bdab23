#pragma once

#include <sys/wait.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <string>

namespace app_tests {

struct GameRun {
    int status = -1;  ///< the exit status, -1 when the game did not exit normally
    std::string output;
};

/// Runs the game executable with `arguments`, capturing what it prints on both streams.
inline GameRun RunGame(const std::string& arguments) {
    std::string command = std::string(GAME_EXECUTABLE) + " " + arguments + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

/// The position a run logged for `path` (--where PATH): false when it logged none or "not found".
inline bool ReadWhere(const std::string& output, const std::string& path, float& x, float& y) {
    const std::string tag = "Where " + path + ": ";
    const size_t at = output.find(tag);
    return at != std::string::npos && std::sscanf(output.c_str() + at + tag.size(), "%f %f", &x, &y) == 2;
}

/// A name as a test case's name: gtest takes letters, digits and '_' ("forest-1" -> "forest_1").
inline std::string TestCaseName(std::string name) {
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

}  // namespace app_tests
