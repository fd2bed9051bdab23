#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

/// The outline a placeholder sprite is drawn with.
enum class SpriteShape {
    Rect,
    /// A rectangle with rounded corners.
    RoundedRect,
    /// An ellipse filling the rectangle.
    Circle,
    /// A triangle pointing along +x (flipping turns it round).
    Triangle,
    Diamond,
    /// A rectangle with half-circle ends along its longer side.
    Capsule,
    /// Everything outside an ellipse, out to the edges of the screen (iris transitions).
    Hole,
};

/// A named placeholder sprite from content/sprites.json: a coloured shape of a native size with
/// an optional outline and label, so that every kind of thing reads clearly without art.
struct SpriteDef {
    std::string name;
    Color color = Color::white();
    /// Native size in world units; UI images use it x PIXELS_PER_UNIT as their native size.
    Vector2 size{1.0f, 1.0f};
    SpriteShape shape = SpriteShape::Rect;
    std::optional<Color> outline;
    /// Outline width in pixels.
    float outlineWidth = 2.0f;
    /// Text drawn in the middle (short: "P", "BOSS", "$").
    std::string label;
    Color labelColor = Color::white();
    /// Draws a small wedge on the +x side so the facing (and flipping) shows.
    bool facing = false;
    /// True for the stand-in drawn for a name the table does not know.
    bool missing = false;
};

}  // namespace engine
