#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace app {

/// The executable's side of input recording and replay (--record FILE, --replay FILE): loads
/// the file to replay and starts recording before the first frame, makes the UI presses of each
/// frame (from the replayed file, or from --press), and writes the recording when the run ends,
/// however it ends (frames done, window closed, quit).
class InputSession {
public:
    /// Sets up what the command line asks for, before the random generator is seeded and before
    /// the first frame. A replay without --frames stops headless and screenshot runs at the end
    /// of its file (`line.frames`); the file's seed becomes `line.seed` unless --seed is given.
    /// False (logged) when the file cannot be used.
    bool Begin(CommandLine& line);
    /// Presses the UI elements due before `frame`: the replayed file's while a replay runs (real
    /// input, --press included, is ignored then), else those of --press. Recorded when recording.
    void RunPresses(const CommandLine& line, int frame) const;
    /// True when frames must step at the fixed 1/60 s even in a window (recording or replaying).
    bool fixedFrameTime() const { return m_recording || m_replaying; }
    /// Ends the replay and writes the recording; false (logged) when it cannot be written.
    bool End();

private:
    bool m_recording = false;
    bool m_replaying = false;
    std::string m_recordFile;
    std::optional<uint32_t> m_seed;
};

}  // namespace app
