#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Rect.h"

namespace engine {

/// What a draw item is.
enum class DrawKind {
    /// Filled triangles: every three points make one.
    Triangles,
    /// A line through the points, `width` pixels wide; `closed` joins the last point to the first.
    Polyline,
    /// One run of text in one colour; points[0] is the top-left corner of the run.
    Text,
};

/// One drawing instruction in screen pixels (origin bottom left, y up), already sorted into
/// place in the frame's draw list. Backends turn these into pixels; tests read them.
struct DrawItem {
    DrawKind kind = DrawKind::Triangles;
    std::vector<Vector2> points;
    Color color;
    float width = 1.0f;
    bool closed = false;
    std::string text;
    /// Text height in pixels.
    float fontSize = 0.0f;
    bool bold = false;
    /// When set, nothing is drawn outside `clip` (screen pixels).
    bool hasClip = false;
    Rect clip;
};

}  // namespace engine
