#pragma once

#include "engine/core/Vector2.h"

namespace engine {

/// Where a touch is in its life this frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen during this frame. Positions are screen pixels, origin bottom left.
struct Touch {
    /// Stays the same for the touch's whole life.
    int fingerId = 0;
    Vector2 position;
    /// Movement since the previous frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    /// True for the touch the mouse stands in for (left button held).
    bool fromMouse = false;
};

}  // namespace engine
