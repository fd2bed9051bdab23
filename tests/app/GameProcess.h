#pragma once

#include <sys/wait.h>

#include <array>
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

}  // namespace app_tests
