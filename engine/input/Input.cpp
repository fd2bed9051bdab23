/*
 * Turns a stream of injected events into input state that holds still for a whole frame. The
 * Inject calls only append to a queue; BeginFrame clears the last frame's edges, settles owed
 * releases, takes the queue through replay and recorder, applies each event in order and then
 * builds the touch list. The getters read the result, so an event injected during a frame shows up
 * after the next BeginFrame. Everything lives in one shared State, apart from the
 * simulateTouchWithMouse switch.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <string>

#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplay.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr size_t KEY_COUNT = static_cast<size_t>(KeyCode::Count);
constexpr int MOUSE_BUTTONS = 3;

using QueuedEvent = InputEvent;

// One finger on the screen. frameStart is where it stood when the frame began, or where it landed,
// and deltaPosition is measured from it.
struct FingerState {
    int fingerId = 0;
    Vector2 position;
    Vector2 frameStart;
    TouchPhase phase = TouchPhase::Began;
};

// held lasts across frames, while down and up are edges that BeginFrame clears.
struct State {
    std::bitset<KEY_COUNT> held, down, up;
    // Keys that went down and up among one frame's events: held for that frame, let go at the
    // start of the next, so that a tap shorter than a frame still reads as pressed once.
    std::bitset<KEY_COUNT> releaseNextFrame;
    // Let go of everything at the start of the next frame (ReleaseHeld).
    bool releaseAllNextFrame = false;
    // Buttons have no owed release: a click within one frame sets buttonDown and buttonUp together
    // and leaves buttonHeld false.
    std::array<bool, MOUSE_BUTTONS> buttonHeld{}, buttonDown{}, buttonUp{};
    Vector2 mouse;
    Vector2 mouseFrameStart;
    Vector2 scroll;
    bool mousePresent = false;
    // Real fingers, kept from frame to frame; touches is the list made from them each frame, with
    // the mouse added.
    std::vector<FingerState> fingers;
    std::vector<Touch> touches;
    std::vector<QueuedEvent> queue;
    bool fingerLimitLogged = false;
};

// Built on first use, so it is ready even for a call made during static initialization.
State& S() {
    static State state;
    return state;
}

// None and Count are not real keys; this check keeps indexes inside the bitsets.
bool ValidKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
bool ValidButton(int button) { return button >= 0 && button < MOUSE_BUTTONS; }

void PressKey(State& s, KeyCode key, bool down) {
    auto i = static_cast<size_t>(key);
    if (down) {
        s.releaseNextFrame[i] = false;  // down, up and down again in one frame: still held
        // A repeated press of a held key makes no new down edge.
        if (s.held[i]) return;
        s.held[i] = true;
        s.down[i] = true;
    } else if (s.held[i]) {
        // The press came in this same frame, so the release is put off. A tap inside frame 5 reads
        // held and down in 5, then up and not held in 6.
        if (s.down[i]) {
            s.releaseNextFrame[i] = true;
            return;
        }
        s.held[i] = false;
        s.up[i] = true;
    }
}

// The releases a frame owes from the one before.
void ReleaseOwedKeys(State& s) {
    // Whole sets at once: this runs every frame, mostly with nothing owed.
    if (s.releaseNextFrame.none()) return;
    // Owed keys leave held and get their up edge in one step, so the two sets agree.
    s.held &= ~s.releaseNextFrame;
    s.up |= s.releaseNextFrame;
    s.releaseNextFrame.reset();
}

void PressButton(State& s, int button, bool down) {
    auto i = static_cast<size_t>(button);
    if (down && !s.buttonHeld[i]) {
        s.buttonHeld[i] = true;
        s.buttonDown[i] = true;
    } else if (!down && s.buttonHeld[i]) {
        s.buttonHeld[i] = false;
        s.buttonUp[i] = true;
    }
}

FingerState* FindFinger(State& s, int fingerId) {
    for (FingerState& f : s.fingers) {
        if (f.fingerId == fingerId) return &f;
    }
    return nullptr;
}

// Folds one touch event into the finger list. A finger that begins and ends within a frame shows
// only its last phase, Ended or Canceled.
void ApplyTouch(State& s, const QueuedEvent& e) {
    FingerState* finger = FindFinger(s, e.fingerId);
    if (e.phase == TouchPhase::Began) {
        if (finger && finger->phase != TouchPhase::Ended && finger->phase != TouchPhase::Canceled) {
            finger->position = e.position;  // a second "began" for a live finger: treat as a move
            return;
        }
        // The finger lifted earlier in this frame and is down again: the old entry goes, so that
        // an id appears once and frameStart begins anew.
        if (finger) std::erase_if(s.fingers, [&](const FingerState& f) { return f.fingerId == e.fingerId; });
        // Fingers that ended this frame still count, as BeginFrame removes them later.
        if (s.fingers.size() >= Input::MAX_FINGERS) {
            if (!s.fingerLimitLogged) {
                Log::Warning("Input: more than " + std::to_string(Input::MAX_FINGERS) +
                             " fingers down at once; the others are ignored until one lifts");
                // One warning until Reset, not one for each extra finger.
                s.fingerLimitLogged = true;
            }
            return;
        }
        s.fingers.push_back({e.fingerId, e.position, e.position, TouchPhase::Began});
        return;
    }
    if (!finger) return;  // moves or ends of a finger never seen are dropped
    finger->position = e.position;
    if (e.phase == TouchPhase::Moved) {
        // Began outranks Moved in the frame a finger lands, and a late move can't revive an ended
        // one.
        if (finger->phase == TouchPhase::Stationary) finger->phase = TouchPhase::Moved;
    } else {
        finger->phase = e.phase;
    }
}

// Goes through PressKey and PressButton so that the up edges are set. A key pressed earlier in
// this same frame is therefore let go at the start of the next.
void ReleaseAll(State& s) {
    for (size_t i = 0; i < KEY_COUNT; ++i) {
        if (s.held[i]) PressKey(s, static_cast<KeyCode>(i), false);
    }
    for (int b = 0; b < MOUSE_BUTTONS; ++b) PressButton(s, b, false);
    for (FingerState& f : s.fingers) {
        // A finger that already ended keeps its normal end; the others read as Canceled.
        if (f.phase != TouchPhase::Ended) f.phase = TouchPhase::Canceled;
    }
}

void Apply(State& s, const QueuedEvent& e) {
    switch (e.kind) {
        case QueuedEvent::Kind::Key:
            PressKey(s, e.key, e.down);
            break;
        case QueuedEvent::Kind::MouseMove:
            s.mouse = e.position;
            s.mousePresent = true;
            break;
        case QueuedEvent::Kind::MouseButton:
            // A click carries its own position and moves the pointer there, even without a move
            // event.
            s.mouse = e.position;
            s.mousePresent = true;
            PressButton(s, e.button, e.down);
            break;
        case QueuedEvent::Kind::Scroll:
            // Several scroll events in a frame add up; BeginFrame sets the sum back to zero.
            s.scroll += e.position;
            break;
        case QueuedEvent::Kind::Touch:
            ApplyTouch(s, e);
            break;
        case QueuedEvent::Kind::ReleaseAll:
            ReleaseAll(s);
            break;
    }
}

// Must run after the frame's events, as it reads final positions, phases and button edges.
void BuildTouches(State& s) {
    s.touches.clear();
    for (const FingerState& f : s.fingers) {
        s.touches.push_back({f.fingerId, f.position, f.position - f.frameStart, f.phase, false});
    }
    if (!Input::simulateTouchWithMouse) return;
    const bool held = s.buttonHeld[Input::LEFT_BUTTON];
    const bool pressed = s.buttonDown[Input::LEFT_BUTTON];
    const bool released = s.buttonUp[Input::LEFT_BUTTON];
    // With no press, hold or release of the left button, the mouse makes no touch.
    if (!held && !pressed && !released) return;
    Touch mouse;
    mouse.fingerId = Input::MOUSE_FINGER_ID;
    mouse.position = s.mouse;
    mouse.deltaPosition = s.mouse - s.mouseFrameStart;
    mouse.fromMouse = true;
    // A click shorter than a frame has pressed set but held clear, so it falls through to Ended
    // and never shows Began.
    if (pressed && held)
        mouse.phase = TouchPhase::Began;
    else if (!held)
        mouse.phase = TouchPhase::Ended;
    else if (mouse.deltaPosition != Vector2::zero())
        mouse.phase = TouchPhase::Moved;
    else
        mouse.phase = TouchPhase::Stationary;
    s.touches.push_back(mouse);
}

void Queue(QueuedEvent e) { S().queue.push_back(e); }

}  // namespace

bool Input::GetKey(KeyCode key) { return ValidKey(key) && S().held[static_cast<size_t>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && S().down[static_cast<size_t>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && S().up[static_cast<size_t>(key)]; }

bool Input::anyKey() {
    const State& s = S();
    return s.held.any() || std::any_of(s.buttonHeld.begin(), s.buttonHeld.end(), [](bool b) { return b; });
}

bool Input::anyKeyDown() {
    const State& s = S();
    return s.down.any() || std::any_of(s.buttonDown.begin(), s.buttonDown.end(), [](bool b) { return b; });
}

Vector2 Input::mousePosition() { return S().mouse; }
Vector2 Input::mouseDelta() { return S().mouse - S().mouseFrameStart; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }
// Turns true with the first mouse event and stays so until Reset.
bool Input::mousePresent() { return S().mousePresent; }
bool Input::GetMouseButton(int button) { return ValidButton(button) && S().buttonHeld[static_cast<size_t>(button)]; }
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && S().buttonDown[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && S().buttonUp[static_cast<size_t>(button)]; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = S().touches;
    // Out of range gives a default Touch, so check touchCount first to tell it from a real one.
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[static_cast<size_t>(index)];
}

// The list is refilled by every BeginFrame, so don't keep references to its elements across
// frames.
const std::vector<Touch>& Input::touches() { return S().touches; }

void Input::InjectKey(KeyCode key, bool down) {
    if (!ValidKey(key)) return;
    Queue({QueuedEvent::Kind::Key, key, 0, down, {}, 0, TouchPhase::Began});
}

void Input::InjectMouseMove(Vector2 screenPosition) {
    Queue({QueuedEvent::Kind::MouseMove, KeyCode::None, 0, false, screenPosition, 0, TouchPhase::Began});
}

void Input::InjectMouseButton(int button, bool down) {
    // The pointer stays where the last queued move (or the current state) put it.
    Vector2 at = S().mouse;
    // Scans the whole queue so that the last position wins: moves to (1, 1) and (5, 5) followed by
    // a press put the press at (5, 5).
    for (const QueuedEvent& e : S().queue) {
        if (e.kind == QueuedEvent::Kind::MouseMove || e.kind == QueuedEvent::Kind::MouseButton) at = e.position;
    }
    InjectMouseButton(button, down, at);
}

void Input::InjectMouseButton(int button, bool down, Vector2 screenPosition) {
    if (!ValidButton(button)) return;
    Queue({QueuedEvent::Kind::MouseButton, KeyCode::None, button, down, screenPosition, 0, TouchPhase::Began});
}

void Input::InjectScroll(Vector2 delta) {
    Queue({QueuedEvent::Kind::Scroll, KeyCode::None, 0, false, delta, 0, TouchPhase::Began});
}

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 screenPosition) {
    // This id is reserved for the touch made from the mouse in BuildTouches; a real finger using
    // it could not be told apart.
    if (fingerId == MOUSE_FINGER_ID) {
        Log::Warning("Input: finger id " + std::to_string(MOUSE_FINGER_ID) + " is the mouse's; touch ignored");
        return;
    }
    // Stationary is not an event: BeginFrame gives it to each finger that stays down.
    if (phase == TouchPhase::Stationary) return;
    Queue({QueuedEvent::Kind::Touch, KeyCode::None, 0, false, screenPosition, fingerId, phase});
}

void Input::InjectReleaseAll() {
    Queue({QueuedEvent::Kind::ReleaseAll, KeyCode::None, 0, false, {}, 0, TouchPhase::Began});
}

// Unlike InjectReleaseAll, this sets a flag instead of queuing an event, so it acts ahead of all
// events of the next frame.
void Input::ReleaseHeld() { S().releaseAllNextFrame = true; }

// Passes through the single Inject calls, so their checks on keys, buttons and finger ids apply
// here too.
void Input::Inject(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Key:
            InjectKey(event.key, event.down);
            break;
        case InputEvent::Kind::MouseMove:
            InjectMouseMove(event.position);
            break;
        case InputEvent::Kind::MouseButton:
            InjectMouseButton(event.button, event.down, event.position);
            break;
        case InputEvent::Kind::Scroll:
            InjectScroll(event.position);
            break;
        case InputEvent::Kind::Touch:
            InjectTouch(event.fingerId, event.phase, event.position);
            break;
        case InputEvent::Kind::ReleaseAll:
            InjectReleaseAll();
            break;
    }
}

// Call once per frame, before anything reads input; a second call would wipe the edges of the
// first.
void Input::BeginFrame() {
    State& s = S();
    s.down.reset();
    s.up.reset();
    s.buttonDown.fill(false);
    s.buttonUp.fill(false);
    s.scroll = Vector2::zero();
    // Taken before the events are applied, so mouseDelta covers just this frame's movement.
    s.mouseFrameStart = s.mouse;
    // Must follow the resets above, which would otherwise erase the up edges it sets.
    ReleaseOwedKeys(s);
    // Ended fingers stayed visible for one full frame and go now. The rest start as Stationary
    // until an event says otherwise.
    std::erase_if(s.fingers,
                  [](const FingerState& f) { return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled; });
    for (FingerState& f : s.fingers) {
        f.phase = TouchPhase::Stationary;
        f.frameStart = f.position;
    }
    std::vector<QueuedEvent> queue = std::move(s.queue);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    s.queue.clear();
    InputReplay::TakeFrame(queue);  // while a replay runs, its events stand in for the real ones
    // Comes after the replay step, so the recorder gets the same events that are applied below.
    InputRecorder::CaptureFrame(queue);
    if (s.releaseAllNextFrame) {
        // Before this frame's events, and not recorded: the game asks for it itself, in a replay too.
        s.releaseAllNextFrame = false;
        ReleaseAll(s);
    }
    for (const QueuedEvent& e : queue) Apply(s, e);
    BuildTouches(s);
}

void Input::Reset() {
    // Also drops queued events and owed releases, with no up edges for what was held.
    S() = State{};
    simulateTouchWithMouse = true;
}

}  // namespace engine
