/*
 * Carries input recording and replay through a run: Begin before the first frame, RunPresses
 * before each frame, End after the last. Begin also writes back into the command line, taking a
 * missing seed or frame count from the replayed file, so those fields should be read after it.
 * Replay and recording can be on together, and replayed UI presses are then recorded again.
 */
#include "app/InputSession.h"

#include <cstdint>

#include "app/UiPress.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplay.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Log.h"

namespace app {

namespace {

void Press(const std::string& path) {
    UiPress::Press(path);
    // The result of the press is not looked at, so a refused press is passed to the recorder too.
    engine::InputRecorder::RecordUiPress(path);
}

}  // namespace

bool InputSession::Begin(CommandLine& line) {
    if (!line.replay.empty()) {
        engine::InputScript script;
        std::string error;
        if (!engine::InputScript::LoadFile(line.replay, script, error)) {
            engine::Log::Error("Cannot replay " + error);
            return false;
        }
        if (!line.seed && script.seed) {
            line.seed = script.seed;
        } else if (line.seed && script.seed && *line.seed != *script.seed) {
            engine::Log::Warning("Replaying " + line.replay + " with --seed " + std::to_string(*line.seed) +
                                 "; it was recorded with seed " + std::to_string(*script.seed));
        }
        if (line.frames < 0 && (line.headless || !line.screenshot.empty())) line.frames = script.endFrame();
        if (!line.presses.empty()) engine::Log::Warning("Replaying " + line.replay + ": --press is ignored");
        engine::Log::Info("Replaying " + line.replay + ": " + std::to_string(script.events().size()) +
                          " input events over " + std::to_string(script.endFrame()) + " frames");
        // Moves the script away, so the lines that read it have to come before.
        engine::InputReplay::Start(std::move(script));
        m_replaying = true;
    }
    // Copied only after the replay had its chance to supply the seed, so a recording made during a
    // replay keeps it.
    m_seed = line.seed;
    if (!line.record.empty()) {
        engine::InputRecorder::Start();
        m_recording = true;
        m_recordFile = line.record;
    }
    return true;
}

void InputSession::RunPresses(const CommandLine& line, int frame) const {
    if (m_replaying) {
        // The replay keeps its own place, so frame isn't used here, and the return leaves out
        // --hold as well as --press.
        for (const std::string& path : engine::InputReplay::UiPressesBeforeNextFrame()) Press(path);
        return;
    }
    for (const CommandLine::Press& press : line.presses) {
        if (press.frame == frame) Press(press.path);
    }
    // 300:RightArrow:60 goes down before frame 300 and up before frame 360, so it is held for
    // frames 300 to 359.
    for (const CommandLine::Hold& hold : line.holds) {
        if (hold.frame == frame) engine::Input::InjectKey(hold.key, true);
        // Both numbers come from the command line: their sum may pass the int range.
        if (int64_t{hold.frame} + hold.frames == frame) engine::Input::InjectKey(hold.key, false);
    }
}

bool InputSession::End() {
    engine::InputReplay::Stop();
    m_replaying = false;
    if (!m_recording) return true;
    // Cleared first, so a second End returns true without writing again.
    m_recording = false;
    engine::InputScript script = engine::InputRecorder::Stop();
    script.seed = m_seed;
    if (!script.SaveFile(m_recordFile)) {
        engine::Log::Error("The input recording could not be written to " + m_recordFile);
        return false;
    }
    engine::Log::Info("Recorded " + std::to_string(script.events().size()) + " input events over " +
                      std::to_string(script.length) + " frames to " + m_recordFile);
    return true;
}

}  // namespace app
