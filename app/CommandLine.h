#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

namespace app {

/// What the executable was asked to do.
struct CommandLine {
    /// A UI element to press by path before a given frame (tools, scripted runs).
    struct Press {
        int frame = 0;
        std::string path;
    };

    /// A key held down from a frame for a number of frames (scripted runs).
    struct Hold {
        int frame = 0;
        engine::KeyCode key = engine::KeyCode::None;
        int frames = 1;
    };

    bool headless = false;  ///< no window: frames back to back at 1/60 s of game time
    bool sample = false;    ///< the engine sample scene instead of the game
    int frames = -1;        ///< stop after this many frames; -1 runs until the window closes
    std::string contentDir = "content";
    std::optional<uint32_t> seed;  ///< seeds the engine's random generator
    std::string screenshot;        ///< save the last frame here (.bmp or .png), drawn offscreen
    int width = 1280;
    int height = 720;
    std::vector<Press> presses;
    std::string record;  ///< write the input of the run to this file at exit
    std::string replay;  ///< play the input of this file instead of the real one
    std::vector<Hold> holds;
    /// Objects whose world position is logged when the run ends.
    std::vector<std::string> where;
    /// Headless runs: from this frame on, frames follow the clock (scripted presses then come at
    /// known times, as a kill test needs); -1 runs every frame back to back.
    int realtimeFrom = -1;
    /// Arguments this parser does not know (other parts of the program may).
    std::vector<std::string> unknown;
    bool help = false;
    bool valid = true;
    std::string error;

    /// Reads the flags (see Usage()); --data-dir is left to Application::Init.
    static CommandLine Parse(int argc, char** argv);
    static const char* Usage();
};

}  // namespace app
