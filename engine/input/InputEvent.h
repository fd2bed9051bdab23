#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

/// One raw input event as the platform backend (or a test, or a replayed file) hands it to
/// Input: it takes effect at the start of the next frame.
struct InputEvent {
    enum class Kind { Key, MouseMove, MouseButton, Scroll, Touch, ReleaseAll };

    Kind kind = Kind::Key;
    KeyCode key = KeyCode::None;
    int button = 0;
    bool down = false;
    /// Pointer or finger position in screen pixels; for Scroll, the wheel movement.
    Vector2 position;
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;

    /// Exact equality (positions compared bit for bit, unlike Vector2's ==).
    bool SameAs(const InputEvent& o) const {
        return kind == o.kind && key == o.key && button == o.button && down == o.down && position.x == o.position.x &&
               position.y == o.position.y && fingerId == o.fingerId && phase == o.phase;
    }
};

}  // namespace engine
