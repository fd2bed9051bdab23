#include "app/CommandLine.h"

#include <charconv>
#include <string_view>

namespace app {

CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto next = [&]() -> std::string_view { return i + 1 < argc ? std::string_view(argv[++i]) : std::string_view(); };
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--frames") {
            std::string_view value = next();
            int frames = -1;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
            if (ec != std::errc() || end != value.data() + value.size() || frames < 0) {
                line.valid = false;
                line.error = "--frames wants a whole number of frames";
            } else {
                line.frames = frames;
            }
        } else if (arg == "--content") {
            line.contentDir = std::string(next());
        } else if (arg == "--data-dir") {
            ++i;  // Application::Init reads it
        }
    }
    if (line.headless && line.frames < 0) line.frames = 600;
    return line;
}

}  // namespace app
