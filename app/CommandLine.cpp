/*
 * Turns the program's arguments into one CommandLine value in a single left-to-right pass, then
 * settles what depends on several flags at once. Bad input doesn't stop the pass: the first error
 * is kept, valid goes false and parsing goes on, so the caller has to check help and valid before
 * using the rest. Numeric values go through ReadNumber, which accepts a value only as a whole.
 * Arguments it doesn't recognise are collected and are not errors.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <filesystem>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace app {

namespace {

// True when two paths name one file (through links or "." parts too).
bool SameFile(const std::string& a, const std::string& b) {
    // equivalent() fails when the recording doesn't exist yet, so normalised paths are compared
    // next: weakly_canonical() resolves the part that exists and tidies the rest. If even that
    // fails, the plain strings decide. The error_code overloads report such failures instead of
    // throwing.
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec)) return true;
    const auto canonicalA = std::filesystem::weakly_canonical(a, ec);
    if (ec) return a == b;
    const auto canonicalB = std::filesystem::weakly_canonical(b, ec);
    return ec ? a == b : canonicalA == canonicalB;
}

// The whole text has to be the number. from_chars stops at the first character it can't use, so
// "12x" ends early and is refused, as are empty text, a leading space or plus sign and a value too
// large for T. After "12x" out already holds 12, so use it only on true.
template <class T>
bool ReadNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: game [--headless] [--frames N] [--content DIR] [--data-dir DIR] [--seed N] [--sample]\n"
           "            [--screenshot FILE.bmp|FILE.png] [--size WxH] [--press FRAME:PATH]...\n"
           "            [--record FILE] [--replay FILE]\n"
           "            [--hold FRAME:KEY:FRAMES]... [--where PATH]...\n"
           "  --headless      no window; frames run back to back at 1/60 s of game time (600 unless --frames)\n"
           "  --frames N      stop after N frames\n"
           "  --screenshot F  draw offscreen (no display needed) and save the last frame (3 frames unless --frames)\n"
           "  --size WxH      window or screenshot size in pixels (default 1280x720)\n"
           "  --press F:PATH  press the UI element at PATH (\"canvas/panel/button\") before frame F\n"
           "  --record FILE   write the input of the run to FILE at exit (frames step at 1/60 s)\n"
           "  --replay FILE   play the input of FILE instead of the real input (frames step at 1/60 s;\n"
           "                  headless and screenshot runs end with the file unless --frames)\n"
           "  --hold F:KEY:N  hold KEY (\"RightArrow\", \"Space\", \"A\") from frame F for N frames\n"
           "  --where PATH    log the world position of the object at PATH when the run ends\n"
           "  --realtime-from F  headless: from frame F on, each frame waits for its 1/60 s of the clock\n"
           "  --sample        the engine sample scene instead of the game\n";
}

CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine line;
    // Tests valid before clearing it, so the first message survives later failures.
    auto fail = [&line](std::string message) {
        if (line.valid) line.error = std::move(message);
        line.valid = false;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Taken before next() moves i. next() steps i onto the value, so the loop doesn't read it
        // as a flag; with none left it gives empty text, which ReadNumber refuses. A following
        // flag counts as a value: "--content --headless" names a folder "--headless".
        bool hasValue = i + 1 < argc;
        auto next = [&]() -> std::string_view { return hasValue ? std::string_view(argv[++i]) : std::string_view(); };
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--sample") {
            line.sample = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--frames") {
            int frames = -1;
            if (!ReadNumber(next(), frames) || frames < 0)
                fail("--frames wants a whole number of frames");
            else
                line.frames = frames;
        } else if (arg == "--content") {
            if (!hasValue) fail("--content wants a folder");
            line.contentDir = std::string(next());
        } else if (arg == "--data-dir") {
            if (!hasValue) fail("--data-dir wants a folder");
            // Skips the folder so that it doesn't land in unknown; stepping past argc only ends
            // the loop.
            ++i;  // Application::Init reads it
        } else if (arg == "--seed") {
            uint32_t seed = 0;
            if (!ReadNumber(next(), seed))
                fail("--seed wants a whole number from 0 to 4294967295");
            else
                line.seed = seed;
        } else if (arg == "--screenshot") {
            if (!hasValue) fail("--screenshot wants a file name");
            line.screenshot = std::string(next());
        } else if (arg == "--size") {
            std::string_view value = next();
            size_t x = value.find('x');
            int w = 0, h = 0;
            // "1280x720" splits at index 4 into "1280" and "720". The npos test comes first
            // because npos + 1 wraps to 0.
            if (x == std::string_view::npos || !ReadNumber(value.substr(0, x), w) ||
                !ReadNumber(value.substr(x + 1), h) || w < 16 || h < 16 || w > 8192 || h > 8192) {
                fail("--size wants WIDTHxHEIGHT in pixels, 16 to 8192 each");
            } else {
                line.width = w;
                line.height = h;
            }
        } else if (arg == "--realtime-from") {
            int frame = -1;
            if (!ReadNumber(next(), frame) || frame < 0)
                fail("--realtime-from wants a whole frame number");
            else
                line.realtimeFrom = frame;
        } else if (arg == "--press") {
            std::string_view value = next();
            size_t colon = value.find(':');
            int frame = 0;
            // Only the first colon splits, so the path may hold more of them. "10:" fails the last
            // test because its path is empty.
            if (colon == std::string_view::npos || !ReadNumber(value.substr(0, colon), frame) || frame < 0 ||
                colon + 1 >= value.size()) {
                fail("--press wants FRAME:PATH, e.g. 10:canvas/panel/button-ok");
            } else {
                line.presses.push_back({frame, std::string(value.substr(colon + 1))});
            }
        } else if (arg == "--record" || arg == "--replay") {
            if (!hasValue) fail(std::string(arg) + " wants a file name");
            (arg == "--record" ? line.record : line.replay) = std::string(next());
        } else if (arg == "--hold") {
            std::string_view value = next();
            size_t first = value.find(':');
            // Without two colons second is npos, key stays empty and the test below refuses the
            // value before reading its numbers. "300:RightArrow:60" has colons at 3 and 14, so the
            // name is the 10 characters from 4.
            size_t second = first == std::string_view::npos ? first : value.find(':', first + 1);
            int frame = 0, frames = 0;
            std::optional<engine::KeyCode> key;
            if (second != std::string_view::npos)
                key = engine::KeyFromName(value.substr(first + 1, second - first - 1));
            if (!key || !ReadNumber(value.substr(0, first), frame) || frame < 0 ||
                !ReadNumber(value.substr(second + 1), frames) || frames < 1) {
                fail("--hold wants FRAME:KEY:FRAMES, e.g. 300:RightArrow:60");
            } else {
                line.holds.push_back({frame, *key, frames});
            }
        } else if (arg == "--where") {
            if (!hasValue) fail("--where wants the path of an object");
            line.where.push_back(std::string(next()));
        } else {
            // Left to whoever else reads the command line (the service stand-ins, for one).
            line.unknown.push_back(std::string(arg));
        }
    }
    // The recording is written at the end of the run: over the file being replayed it would
    // leave an empty recording in its place.
    if (!line.record.empty() && !line.replay.empty() && SameFile(line.record, line.replay))
        fail("--record and --replay name the same file; the replay would be overwritten");
    // A replay without --frames runs as long as its file (InputSession).
    if (line.frames < 0 && line.headless && line.replay.empty()) line.frames = 600;
    // Comes second, so a headless run with a screenshot already has its 600 frames and keeps them.
    // With a replay, frames stays -1 here for InputSession::Begin to fill in.
    if (line.frames < 0 && !line.screenshot.empty() && line.replay.empty()) line.frames = 3;
    return line;
}

}  // namespace app
