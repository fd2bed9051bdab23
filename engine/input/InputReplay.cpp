/*
 * Holds one static script and a frame counter; UI presses are looked up for the coming frame, then
 * taking that frame's events moves the counter on, so the presses must be asked for first.
 */
#include "engine/input/InputReplay.h"

#include <algorithm>

namespace engine {

namespace {

struct State {
    bool active = false;
    int frame = 0;
    size_t next = 0;  // index of the next script event to play
    InputScript script;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void InputReplay::Start(InputScript script) {
    State& s = S();
    s = State{};
    s.active = true;
    s.script = std::move(script);
}

void InputReplay::Stop() { S() = State{}; }

bool InputReplay::IsActive() { return S().active; }

int InputReplay::frame() { return S().frame; }

bool InputReplay::finished() { return S().frame >= S().script.endFrame(); }

std::vector<std::string> InputReplay::UiPressesBeforeNextFrame() {
    const State& s = S();
    std::vector<std::string> paths;
    if (!s.active) return paths;
    const auto& presses = s.script.uiPresses();
    // Searches afresh without moving a cursor, so asking twice before the same frame gives the
    // same paths.
    auto first = std::lower_bound(presses.begin(), presses.end(), s.frame,
                                  [](const InputScript::UiPress& p, int f) { return p.frame < f; });
    for (auto it = first; it != presses.end() && it->frame == s.frame; ++it) paths.push_back(it->path);
    return paths;
}

void InputReplay::TakeFrame(std::vector<InputEvent>& events) {
    State& s = S();
    if (!s.active) return;
    // Cleared even when the script has nothing for this frame, otherwise real input would slip
    // into the replay.
    events.clear();
    // Entries whose frame has already passed are skipped, as one of them would block the cursor
    // for good.
    const auto& script = s.script.events();
    while (s.next < script.size() && script[s.next].frame < s.frame) ++s.next;
    while (s.next < script.size() && script[s.next].frame == s.frame) events.push_back(script[s.next++].event);
    if (s.frame < InputScript::MAX_FRAME) ++s.frame;
}

}  // namespace engine
