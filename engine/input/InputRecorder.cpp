/*
 * Collects applied events and UI presses into one static script, stamping both with a shared frame
 * counter that moves on once per captured frame, so a press recorded between frames belongs to the
 * coming one.
 */
#include "engine/input/InputRecorder.h"

#include "engine/platform/Log.h"

namespace engine {

namespace {

struct State {
    bool recording = false;
    int frame = 0;
    bool full = false;
    InputScript script;
};

State& S() {
    static State state;
    return state;
}

// A recording keeps at most as many events as a file may hold; beyond that it stops growing.
bool Room(State& s) {
    // Raw events and UI presses share one limit because both are written to the file's single
    // "events" list.
    if (s.script.events().size() + s.script.uiPresses().size() < InputScript::MAX_EVENTS) return true;
    if (!s.full)
        Log::Warning("Input recording: more than " + std::to_string(InputScript::MAX_EVENTS) +
                     " events; the rest of the play is not recorded");
    s.full = true;
    return false;
}

}  // namespace

void InputRecorder::Start() {
    S() = State{};
    S().recording = true;
}

InputScript InputRecorder::Stop() {
    State& s = S();
    InputScript script = std::move(s.script);
    // Quiet frames after the last event count too, so a replay lasts as long as the play did.
    script.length = s.frame;
    s = State{};
    return script;
}

bool InputRecorder::IsRecording() { return S().recording; }

const InputScript& InputRecorder::script() { return S().script; }

int InputRecorder::frame() { return S().frame; }

void InputRecorder::RecordUiPress(const std::string& path) {
    State& s = S();
    if (!s.recording || path.empty() || path.size() > InputScript::MAX_PATH_LENGTH || !Room(s)) return;
    s.script.AddUiPress(s.frame, path);
}

void InputRecorder::CaptureFrame(const std::vector<InputEvent>& events) {
    State& s = S();
    if (!s.recording) return;
    for (const InputEvent& e : events) {
        // A full recording drops events but still counts frames below, which keeps the length
        // true.
        if (!Room(s)) break;
        s.script.Add(s.frame, e);
    }
    if (s.frame < InputScript::MAX_FRAME) ++s.frame;
}

}  // namespace engine
