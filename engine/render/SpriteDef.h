#pragma once

#include <optional>
#include <string>
#include <vector>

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
    /// Nothing: a sprite drawn by its parts alone.
    None,
    /// A row of `count` teeth pointing along +y on a low base (spike beds, saw teeth).
    Spikes,
    /// A star of `count` points (explosions, impacts, sparks).
    Burst,
    /// A drop rounded at the bottom and pointed along +y (fire, jets).
    Flame,
};

/// One shape of a sprite drawn from several (a body with eyes, a helmet and a gun). Its place
/// and size are fractions of the sprite's drawn size, so the parts grow and flip with it.
struct SpritePart {
    SpriteShape shape = SpriteShape::Rect;
    /// Centre, as a fraction of the drawn size from the sprite's centre (-0.5..0.5 is inside).
    Vector2 at;
    /// Size as a fraction of the drawn size.
    Vector2 size{1.0f, 1.0f};
    /// Turn about its own centre, degrees counter-clockwise.
    float rotation = 0.0f;
    /// Unset: the sprite's own colour.
    std::optional<Color> color;
    std::optional<Color> outline;
    /// Outline width in pixels.
    float outlineWidth = 2.0f;
    /// Teeth of spikes, points of a burst.
    int count = 0;
};

/// A named placeholder sprite from content/sprites.json: a coloured shape of a native size with
/// an optional outline, parts drawn over it and a label, so that every kind of thing reads
/// clearly without art.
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
    /// Teeth of spikes, points of a burst (0: the shape's default).
    int count = 0;
    /// Shapes drawn over the main one, in order.
    std::vector<SpritePart> parts;
    /// True for the stand-in drawn for a name the table does not know.
    bool missing = false;
};

}  // namespace engine
