#pragma once

#include <string>

namespace app {

/// What the executable was asked to do.
struct CommandLine {
    bool headless = false;  ///< no window: frames back to back at 1/60 s of game time
    int frames = -1;        ///< stop after this many frames; -1 runs until the window closes
    std::string contentDir = "content";
    bool valid = true;
    std::string error;

    /// Reads --headless, --frames N and --content DIR; other flags are left to their owners
    /// (--data-dir is read by Application::Init).
    static CommandLine Parse(int argc, char** argv);
};

}  // namespace app
