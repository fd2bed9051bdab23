#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rect.h"
#include "engine/render/SpriteDef.h"
#include "engine/render/TextMetrics.h"

namespace engine {

/// One placeholder sprite to draw: which sprite, the rectangle it fills in local units, and
/// the map from local units to screen pixels.
struct SpritePaint {
    /// nullptr draws a plain rectangle of the tint.
    const SpriteDef* sprite = nullptr;
    Rect local;
    Affine2D toScreen;
    /// Multiplies the sprite's colours.
    Color tint = Color::white();
    /// Blends the fill towards flashColor (0 none, 1 all), e.g. a hit flash.
    float flash = 0.0f;
    Color flashColor = Color::white();
    bool flipX = false;
    bool flipY = false;
    /// Size of one tile in local units: a tiled sprite shows its tile seams. Zero: not tiled.
    Vector2 tileSize;
    /// Draws without colour (a greyscale material).
    bool grayscale = false;
    bool drawLabel = true;
    bool drawOutline = true;
    /// Outline of the part to fill instead of the whole shape (fill methods of images), local.
    std::vector<Vector2> fillPolygon;
};

/// Draws placeholder sprites: the shape in its colour, tile seams, the facing wedge, the
/// outline, the parts over it and the label, so things read clearly without art.
class SpritePainter {
public:
    static void Paint(DrawList& list, const SpritePaint& paint, const TextMetrics& metrics);
    /// The shape's outline in local units, in order around it (convex but for spikes and
    /// bursts); `count` is the teeth or points (0: the default).
    static std::vector<Vector2> ShapeOutline(SpriteShape shape, const Rect& local, int count = 0);
    /// The same into `out` (emptied first).
    static void ShapeOutline(SpriteShape shape, const Rect& local, int count, std::vector<Vector2>& out);
    /// The filled shape as triangles (three points each), appended to `out`.
    static void ShapeTriangles(SpriteShape shape, const Rect& local, int count, std::vector<Vector2>& out);
    /// Component-wise product of two colours.
    static Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
    /// The same colour in grey (a desaturating material).
    static Color Grey(Color c);
    /// A label centred on a screen point, sized to fit `maxSize` (pixels); nothing when too small.
    static void PaintLabel(DrawList& list, const std::string& text, Vector2 center, Vector2 maxSize, Color color,
                           const TextMetrics& metrics);
};

}  // namespace engine
