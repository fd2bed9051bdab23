#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

/// What the player is pressing, as of the start of this frame: keys held / pressed / released,
/// the mouse pointer and its buttons, and the fingers on the screen. The platform backend (or a
/// test) feeds events through the Inject calls; they take effect at the next frame's start, when
/// the input module reads them, so a whole frame sees one consistent state. A key pressed and
/// released between two frames is held for one frame (down and held in it, up in the next), so
/// a tap shorter than a frame counts once for every reader. While the left mouse button is down
/// the mouse also counts as one touch (see simulateTouchWithMouse).
class Input {
public:
    /// Mouse buttons.
    static constexpr int LEFT_BUTTON = 0;
    static constexpr int RIGHT_BUTTON = 1;
    static constexpr int MIDDLE_BUTTON = 2;
    /// fingerId of the touch the mouse stands in for; real touches use other ids.
    static constexpr int MOUSE_FINGER_ID = 0;
    /// Fingers down at once, as a phone's screen tracks them; a finger beyond them is ignored
    /// (logged once) until one lifts, so a flood of touches cannot make a frame's work grow.
    static constexpr size_t MAX_FINGERS = 10;

    /// True while the key is held down.
    static bool GetKey(KeyCode key);
    /// True in the frame the key went down.
    static bool GetKeyDown(KeyCode key);
    /// True in the frame the key came up.
    static bool GetKeyUp(KeyCode key);
    /// True while any key or mouse button is held.
    static bool anyKey();
    /// True in a frame in which any key or mouse button went down.
    static bool anyKeyDown();

    /// Mouse pointer in screen pixels, origin bottom left.
    static Vector2 mousePosition();
    /// Mouse movement since the previous frame.
    static Vector2 mouseDelta();
    /// Wheel movement this frame (y > 0 away from the user).
    static Vector2 mouseScrollDelta();
    /// True once the mouse has been seen on the screen (desktop); hover events need it.
    static bool mousePresent();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    /// Fingers on the screen this frame, including those that ended this frame.
    static int touchCount();
    /// Touch i of this frame (0 <= i < touchCount); an out-of-range index gives an empty touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    /// The mouse counts as one touch while its left button is down (on by default).
    static inline bool simulateTouchWithMouse = true;

    // Feeding input (platform backend, tests). Each call queues one event for the next frame.
    static void InjectKey(KeyCode key, bool down);
    static void InjectMouseMove(Vector2 screenPosition);
    static void InjectMouseButton(int button, bool down);
    static void InjectMouseButton(int button, bool down, Vector2 screenPosition);
    static void InjectScroll(Vector2 delta);
    /// A real finger: Began, Moved, Ended or Canceled at a screen position. fingerId must not be
    /// MOUSE_FINGER_ID.
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 screenPosition);
    /// Releases every key, button and finger at the next frame (the window lost focus).
    static void InjectReleaseAll();
    /// The same from the game's side (a panel that stops play opens or closes): at the start
    /// of the next frame, before its events, everything held is let go; a key still down stays
    /// up until it is pressed again. Not an input event: a recording does not keep it, and a
    /// replay does it again where the game asks for it.
    static void ReleaseHeld();
    /// Queues one event of any kind, by the rules of the call of its kind above.
    static void Inject(const InputEvent& event);

    /// Applies the queued events: the start of a frame. Called by the input module.
    static void BeginFrame();
    /// Forgets everything: nothing held, no queue, no touches.
    static void Reset();
};

}  // namespace engine
