#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

/// The input of a play, frame by frame: what a recording writes and a replay feeds back. Frame 0
/// is the first frame of the run. Besides raw input events it holds UI presses by path, which the
/// executable makes before a frame (they do not go through Input).
///
/// The file is JSON, one event per line, readable and writable by hand:
///
///     { "version": 1, "seed": 7, "length": 240,
///       "events": [
///         [0, "hold", "RightArrow"],
///         [90, "press", "Space"],
///         [120, "release", "RightArrow"],
///         [130, "click", 640, 360],
///         [150, "ui", "canvas/panel-pause/button-close"] ] }
///
/// Event forms ([frame, verb, ...]): "hold" KEY / "release" KEY (a key goes down / up), "press"
/// KEY (down, and up one frame later), "move" X Y, "button-down" / "button-up" BUTTON X Y
/// (BUTTON "left", "right" or "middle"), "click" X Y (left down, and up one frame later),
/// "scroll" DX DY, "touch" FINGER PHASE X Y (PHASE "began", "moved", "ended" or "canceled";
/// FINGER a whole number from 1), "release-all" (the window lost focus), "ui" PATH. Positions are screen
/// pixels, origin bottom left. "seed" and "length" (frames the play ran) are optional. Events of
/// one frame keep the order of the file.
class InputScript {
public:
    struct TimedEvent {
        int frame = 0;
        InputEvent event;
    };
    struct UiPress {
        int frame = 0;
        std::string path;
    };

    /// Limits on what a file may hold; a file beyond them is refused as a whole. A recording
    /// stops growing at MAX_EVENTS, and so many events of the longest form still fit the size.
    static constexpr size_t MAX_FILE_BYTES = 64u << 20;
    static constexpr size_t MAX_EVENTS = 500000;
    static constexpr int MAX_FRAME = 100000000;
    static constexpr size_t MAX_PATH_LENGTH = 512;
    static constexpr float MAX_COORDINATE = 1.0e6f;

    /// The random seed the play ran with, when known.
    std::optional<uint32_t> seed;
    /// Frames the play ran (-1 when not given).
    int length = -1;

    /// Adds an event at a frame (frames kept in order: an earlier frame is put before later ones).
    void Add(int frame, const InputEvent& event);
    void AddUiPress(int frame, std::string path);
    /// Events in frame order.
    const std::vector<TimedEvent>& events() const { return m_events; }
    /// UI presses in frame order.
    const std::vector<UiPress>& uiPresses() const { return m_uiPresses; }
    /// The frame after the script's last one: `length` when given, else one past the last event.
    int endFrame() const;

    /// The file's text.
    std::string ToText() const;
    /// Reads a file's text; on failure `error` names `source` and the faulty entry, and `out`
    /// is left as it was.
    static bool Parse(std::string_view text, const std::string& source, InputScript& out, std::string& error);
    /// Reads a file; false with `error` set when it cannot be read or parsed.
    static bool LoadFile(const std::string& path, InputScript& out, std::string& error);
    /// Writes the file atomically (the old file stays whole on failure).
    bool SaveFile(const std::string& path) const;

private:
    std::vector<TimedEvent> m_events;
    std::vector<UiPress> m_uiPresses;
};

}  // namespace engine
