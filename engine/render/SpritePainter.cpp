/*
 * Turns a sprite definition and its paint settings into triangles, lines and text on a draw list.
 * Shapes are built in the sprite's local rectangle, mirrored about its centre when flipped, and
 * then mapped to the screen. ShapeOutline gives the geometry, and ShapeTriangles cuts that outline
 * into triangles. Paint adds the main shape or its filled part first, then seams, facing wedge,
 * outline, parts and label; a hole takes a path of its own and gets none of these extras.
 */
#include "engine/render/SpritePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/render/Polygon2D.h"

namespace engine {

namespace {

constexpr int CIRCLE_SEGMENTS = 32;
// Segments per quarter circle; Arc adds both ends, so a rounded rectangle has 4 x 5 = 20 points.
constexpr int CORNER_SEGMENTS = 4;
// Limit for each direction, so a tiny tile size cannot flood the draw list with lines.
constexpr int MAX_SEAMS = 64;
constexpr float MIN_LABEL_PIXELS = 7.0f;
// A facing sprite: its label fits this much of the width, its wedge the rest.
constexpr float FACING_LABEL_WIDTH = 0.7f;
// Spikes stand on a base this much of their height; a burst's inner corners lie at this much
// of its outer radius.
constexpr float SPIKE_BASE = 0.25f;
constexpr float BURST_INNER = 0.45f;
// Upper limit for the teeth of spikes and the points of a burst, whatever count the content asks
// for.
constexpr int MAX_POINTS = 64;

// Adds segments + 1 points, both ends included. Angles are in radians and r holds separate x and y
// radii, so it can also draw part of an ellipse.
void Arc(std::vector<Vector2>& out, Vector2 c, Vector2 r, float from, float to, int segments) {
    for (int i = 0; i <= segments; ++i) {
        float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({c.x + std::cos(a) * r.x, c.y + std::sin(a) * r.y});
    }
}

// Mirrors about the rectangle's centre, so the sprite stays in its place: with x from 1 to 5 the
// centre is 3, and a point at 1 goes to 5.
Vector2 Flip(Vector2 p, const Rect& r, bool fx, bool fy) {
    Vector2 c = r.center();
    return {fx ? 2.0f * c.x - p.x : p.x, fy ? 2.0f * c.y - p.y : p.y};
}

// Lists kept between calls, so that painting a sprite allocates nothing once they have grown
// (drawing runs on the main thread only).
enum Scratch { OUTLINE, TRIANGLES, SCREEN, RING, PART, SCRATCH_COUNT };
// The same list comes back for the same name, so a function must not use one that its caller still
// needs. Paint holds OUTLINE, SCREEN and TRIANGLES, ShapeTriangles fills RING, and PaintPart works
// in PART.
std::vector<Vector2>& Buffer(Scratch which) {
    static std::vector<Vector2> buffers[SCRATCH_COUNT];
    return buffers[which];
}

void ToScreen(const std::vector<Vector2>& local, const SpritePaint& p, std::vector<Vector2>& out) {
    // Because out is emptied first, it must be a different list from local.
    out.clear();
    for (Vector2 v : local) out.push_back(p.toScreen.Apply(Flip(v, p.local, p.flipX, p.flipY)));
}

std::vector<Vector2> ToScreen(const std::vector<Vector2>& local, const SpritePaint& p) {
    std::vector<Vector2> out;
    ToScreen(local, p, out);
    return out;
}

void PaintHole(DrawList& list, const SpritePaint& p, Color color) {
    // Everything outside the ellipse, out to a circle beyond the screen corners.
    Vector2 center = p.toScreen.Apply(p.local.center());
    // The circle is asked for by name, as ShapeOutline gives a plain rectangle for Hole. With a
    // hole of no size these points all fall on the centre, and the ring closes over the whole
    // screen.
    std::vector<Vector2> inner = ToScreen(SpritePainter::ShapeOutline(SpriteShape::Circle, p.local), p);
    float reach = std::sqrt(static_cast<float>(list.width) * static_cast<float>(list.width) +
                            static_cast<float>(list.height) * static_cast<float>(list.height));
    for (Vector2 v : inner) reach = std::max(reach, Vector2::Distance(v, center));
    // Adding the distance from the screen's middle keeps the far corners covered when the hole is
    // off centre. On an 800 x 600 list the diagonal is 1000; a small hole 500 from the middle gets
    // (1000 + 500) x 1.1 = 1650. The extra tenth makes up for the straight edges between outer
    // points, which cut inside the circle.
    float outer = (reach + Vector2::Distance(center, {list.width * 0.5f, list.height * 0.5f})) * 1.1f;
    std::vector<Vector2> tris;
    size_t n = inner.size();
    for (size_t i = 0; i < n; ++i) {
        // Wraps to the first point at the end, so the last piece closes the ring.
        size_t j = (i + 1) % n;
        float a0 = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        float a1 = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(n);
        Vector2 o0{center.x + std::cos(a0) * outer, center.y + std::sin(a0) * outer};
        Vector2 o1{center.x + std::cos(a1) * outer, center.y + std::sin(a1) * outer};
        tris.insert(tris.end(), {inner[i], o0, o1, inner[i], o1, inner[j]});
    }
    list.AddTriangles(tris, color);
}

void PaintSeams(DrawList& list, const SpritePaint& p, Color color) {
    const Rect& r = p.local;
    // A tile size of 0 means no seams in this direction; it would also never move x forward in the
    // loop.
    if (p.tileSize.x > 0.0f) {
        int count = 0;
        // Seams lie between tiles and not on the edges: a width of 3 with tiles of 1 gets lines at
        // 1 and 2. The small margin keeps rounding from adding one on the far edge.
        for (float x = r.xMin() + p.tileSize.x; x < r.xMax() - 1e-4f && count < MAX_SEAMS; x += p.tileSize.x, ++count) {
            const Vector2 seam[2] = {p.toScreen.Apply({x, r.yMin()}), p.toScreen.Apply({x, r.yMax()})};
            list.AddPolyline(seam, color, 1.0f, false);
        }
    }
    if (p.tileSize.y > 0.0f) {
        int count = 0;
        for (float y = r.yMin() + p.tileSize.y; y < r.yMax() - 1e-4f && count < MAX_SEAMS; y += p.tileSize.y, ++count) {
            const Vector2 seam[2] = {p.toScreen.Apply({r.xMin(), y}), p.toScreen.Apply({r.xMax(), y})};
            list.AddPolyline(seam, color, 1.0f, false);
        }
    }
}

// The filled part of a partly filled sprite: the fill polygon (a fan around its first point)
// cut to the sprite's shape.
void PaintFillPart(DrawList& list, const SpritePaint& p, const std::vector<Vector2>& outline, SpriteShape shape,
                   Color fill) {
    const std::vector<Vector2>& part = p.fillPolygon;
    // A rectangle needs no cutting, as the fill polygon is used as it stands for it.
    if (shape == SpriteShape::Rect || part.size() < 3) {
        list.AddPolygon(ToScreen(part, p), fill);
        return;
    }
    std::vector<Vector2> tris;
    // Cut one fan triangle at a time: each is convex even where the whole fill polygon is not.
    for (size_t i = 1; i + 1 < part.size(); ++i) {
        std::vector<Vector2> triangle{part[0], part[i], part[i + 1]};
        // Swapping two corners turns a triangle of negative area round, so all of them go into the
        // clip with the same winding.
        if (Polygon2D::Area(triangle) < 0.0f) std::swap(triangle[1], triangle[2]);
        std::vector<Vector2> piece = ToScreen(Polygon2D::ClipConvex(triangle, outline), p);
        // A piece clipped away to fewer than three points adds nothing here.
        for (size_t k = 1; k + 1 < piece.size(); ++k) tris.insert(tris.end(), {piece[0], piece[k], piece[k + 1]});
    }
    list.AddTriangles(tris, fill);
}

Color Darker(Color c) { return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a}; }

// A colour with the paint's hit flash and greyscale applied.
Color Shade(Color c, const SpritePaint& p) {
    if (p.flash > 0.0f) {
        Color flashed = Color::Lerp(c, p.flashColor, p.flash);
        // The flash changes the colour but keeps the alpha, so a see-through sprite stays
        // see-through. Greyscale comes after it, so the flash colour turns grey too.
        c = {flashed.r, flashed.g, flashed.b, c.a};
    }
    return p.grayscale ? SpritePainter::Grey(c) : c;
}

// The map from a part's own units (centred on it, turned with it) to the screen, through the
// sprite's flip.
Affine2D PartMap(const SpritePaint& p, const SpritePart& part) {
    const Rect& r = p.local;
    Vector2 c = r.center();
    Affine2D flipped;
    // Does the same as Flip, written into the map: mirrored x is 2 * c.x - x, so the origin moves
    // by 2 * c.x and the x axis is negated. With centre 3, a point at 1 goes to 6 - 1 = 5.
    flipped.origin = p.toScreen.Apply({p.flipX ? 2.0f * c.x : 0.0f, p.flipY ? 2.0f * c.y : 0.0f});
    flipped.xAxis = p.toScreen.xAxis * (p.flipX ? -1.0f : 1.0f);
    flipped.yAxis = p.toScreen.yAxis * (p.flipY ? -1.0f : 1.0f);
    Vector2 at{c.x + part.at.x * r.width, c.y + part.at.y * r.height};
    float a = part.rotation * Mathf::DEG_2_RAD;
    float cs = std::cos(a), sn = std::sin(a);
    Affine2D out;
    out.origin = flipped.Apply(at);
    // The part's turn is applied inside the flipped axes, so flipping one axis also makes the part
    // lean the other way, as a mirror image should.
    out.xAxis = flipped.xAxis * cs + flipped.yAxis * sn;
    out.yAxis = flipped.xAxis * -sn + flipped.yAxis * cs;
    return out;
}

void PaintPart(DrawList& list, const SpritePaint& p, const SpriteDef& sprite, const SpritePart& part) {
    Rect local = Rect::FromCenter({0, 0}, {part.size.x * p.local.width, part.size.y * p.local.height});
    if (local.width <= 0.0f || local.height <= 0.0f || part.shape == SpriteShape::None) return;
    Affine2D map = PartMap(p, part);
    std::vector<Vector2>& points = Buffer(PART);
    // ShapeTriangles appends to the list, so it must be emptied here; ShapeOutline further down
    // empties it by itself.
    points.clear();
    SpritePainter::ShapeTriangles(part.shape, local, part.count, points);
    for (Vector2& v : points) v = map.Apply(v);
    list.AddTriangles(points, Shade(SpritePainter::Multiply(part.color.value_or(sprite.color), p.tint), p));
    if (part.outline && part.outlineWidth > 0.0f) {
        SpritePainter::ShapeOutline(part.shape, local, part.count, points);
        for (Vector2& v : points) v = map.Apply(v);
        Color o = p.grayscale ? SpritePainter::Grey(*part.outline) : *part.outline;
        // The outline keeps its own colour and takes only the alpha of the tint, so it fades with
        // the sprite but is not recoloured or flashed.
        list.AddPolyline(points, {o.r, o.g, o.b, o.a * p.tint.a}, part.outlineWidth, true);
    }
}

}  // namespace

Color SpritePainter::Grey(Color c) {
    // The weights add up to 1, so white stays white and greys keep their value, while pure red
    // becomes 0.299.
    float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {l, l, l, c.a};
}

std::vector<Vector2> SpritePainter::ShapeOutline(SpriteShape shape, const Rect& r, int count) {
    std::vector<Vector2> out;
    ShapeOutline(shape, r, count, out);
    return out;
}

// The points run counter-clockwise with y up, in local units, and replace what out held. The edge
// from the last point back to the first is left to the caller to close. ShapeTriangles relies on
// the order of the points, above all for spikes and bursts, so the two must be changed together.
void SpritePainter::ShapeOutline(SpriteShape shape, const Rect& r, int count, std::vector<Vector2>& out) {
    Vector2 c = r.center();
    out.clear();
    switch (shape) {
        case SpriteShape::None:
            return;
        case SpriteShape::Rect:
        case SpriteShape::Hole:
            out.insert(out.end(), {r.min(), {r.xMax(), r.yMin()}, r.max(), {r.xMin(), r.yMax()}});
            return;
        case SpriteShape::Circle:
            for (int i = 0; i < CIRCLE_SEGMENTS; ++i) {
                float a = 2.0f * Mathf::PI * static_cast<float>(i) / CIRCLE_SEGMENTS;
                out.push_back({c.x + std::cos(a) * r.width * 0.5f, c.y + std::sin(a) * r.height * 0.5f});
            }
            return;
        case SpriteShape::Triangle:
            out.insert(out.end(), {r.min(), {r.xMax(), c.y}, {r.xMin(), r.yMax()}});
            return;
        case SpriteShape::Diamond:
            out.insert(out.end(), {{c.x, r.yMin()}, {r.xMax(), c.y}, {c.x, r.yMax()}, {r.xMin(), c.y}});
            return;
        case SpriteShape::RoundedRect: {
            // The corner radius is a fifth of the shorter side: a 10 x 4 rectangle gets 0.8. The
            // straight sides come from joining the end of one arc to the start of the next.
            float k = 0.2f * std::min(r.width, r.height);
            Vector2 rad{k, k};
            const float h = Mathf::PI * 0.5f;
            Arc(out, {r.xMax() - k, r.yMin() + k}, rad, -h, 0.0f, CORNER_SEGMENTS);
            Arc(out, {r.xMax() - k, r.yMax() - k}, rad, 0.0f, h, CORNER_SEGMENTS);
            Arc(out, {r.xMin() + k, r.yMax() - k}, rad, h, 2 * h, CORNER_SEGMENTS);
            Arc(out, {r.xMin() + k, r.yMin() + k}, rad, 2 * h, 3 * h, CORNER_SEGMENTS);
            return;
        }
        case SpriteShape::Capsule: {
            const float pi = Mathf::PI;
            // The half circles sit on the ends of the longer side; with equal sides they meet and
            // form a circle.
            if (r.width >= r.height) {
                float k = r.height * 0.5f;
                Arc(out, {r.xMax() - k, c.y}, {k, k}, -pi * 0.5f, pi * 0.5f, CIRCLE_SEGMENTS / 2);
                Arc(out, {r.xMin() + k, c.y}, {k, k}, pi * 0.5f, pi * 1.5f, CIRCLE_SEGMENTS / 2);
            } else {
                float k = r.width * 0.5f;
                Arc(out, {c.x, r.yMax() - k}, {k, k}, 0.0f, pi, CIRCLE_SEGMENTS / 2);
                Arc(out, {c.x, r.yMin() + k}, {k, k}, pi, 2.0f * pi, CIRCLE_SEGMENTS / 2);
            }
            return;
        }
        case SpriteShape::Spikes: {
            // Base, then the teeth from right to left.
            int teeth = count > 0 ? std::min(count, MAX_POINTS) : 4;
            float top = r.yMin() + r.height * SPIKE_BASE;
            out.push_back(r.min());
            out.push_back({r.xMax(), r.yMin()});
            float w = r.width / static_cast<float>(teeth);
            // Each step adds the right foot of a tooth and then its tip; the left foot is the next
            // tooth's right one. With width 4 and 4 teeth from x = 0, the points go 4, 3.5, 3, 2.5
            // and so on, and the push after the loop adds the last foot at 0.
            for (int i = teeth; i > 0; --i) {
                float x = r.xMin() + w * static_cast<float>(i);
                out.push_back({x, top});
                out.push_back({x - w * 0.5f, r.yMax()});
            }
            out.push_back({r.xMin(), top});
            return;
        }
        case SpriteShape::Burst: {
            // A star needs at least three points, so smaller counts, the unset 0 among them, give
            // 8.
            int points = count > 2 ? std::min(count, MAX_POINTS) : 8;
            for (int i = 0; i < points * 2; ++i) {
                // Starts straight up and alternates outer and inner corners, half a point apart: 8
                // points make 16 corners, 22.5 degrees from each other.
                float a = Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(i) / static_cast<float>(points);
                float k = i % 2 == 0 ? 0.5f : 0.5f * BURST_INNER;
                out.push_back({c.x + std::cos(a) * r.width * k, c.y + std::sin(a) * r.height * k});
            }
            return;
        }
        case SpriteShape::Flame: {
            // A half circle at the bottom, then up to the tip.
            const float pi = Mathf::PI;
            float k = r.width * 0.5f;
            // The round part takes at most half the height, which leaves room for the tip on a
            // wide sprite: at 4 x 2 the radii are 2 across and 1 up.
            Vector2 round{c.x, r.yMin() + std::min(k, r.height * 0.5f)};
            Arc(out, round, {k, std::min(k, r.height * 0.5f)}, pi, 2.0f * pi, CIRCLE_SEGMENTS / 2);
            out.push_back({c.x, r.yMax()});
            return;
        }
    }
}

void SpritePainter::ShapeTriangles(SpriteShape shape, const Rect& r, int count, std::vector<Vector2>& out) {
    // Works through RING, so out must not be that list. Triangles are added to what out already
    // holds.
    std::vector<Vector2>& ring = Buffer(RING);
    ShapeOutline(shape, r, count, ring);
    if (ring.size() < 3) return;
    if (shape == SpriteShape::Spikes) {
        // The base, then one triangle per tooth.
        float top = r.yMin() + r.height * SPIKE_BASE;
        out.insert(out.end(),
                   {r.min(), {r.xMax(), r.yMin()}, {r.xMax(), top}, r.min(), {r.xMax(), top}, {r.xMin(), top}});
        // The ring starts with the two bottom corners; from index 2 on it goes foot, tip, foot.
        // Four teeth give 11 points, and i takes 2, 4, 6 and 8.
        for (size_t i = 2; i + 2 < ring.size(); i += 2) out.insert(out.end(), {ring[i], ring[i + 1], ring[i + 2]});
        return;
    }
    if (shape == SpriteShape::Burst) {
        // Not convex: a fan around the centre.
        Vector2 c = r.center();
        for (size_t i = 0; i < ring.size(); ++i) out.insert(out.end(), {c, ring[i], ring[(i + 1) % ring.size()]});
        return;
    }
    // A fan from the first point is right for the shapes that get here, because they are convex.
    for (size_t i = 1; i + 1 < ring.size(); ++i) out.insert(out.end(), {ring[0], ring[i], ring[i + 1]});
}

void SpritePainter::PaintLabel(DrawList& list, const std::string& text, Vector2 center, Vector2 maxSize, Color color,
                               const TextMetrics& metrics) {
    if (text.empty()) return;
    float chars = static_cast<float>(std::max(1, TextMetrics::CountCharacters(text)));
    // First guess: 45% of the height, or what fits 85% of the width with characters 0.6 of the
    // size wide. Four characters in a 100 x 40 box give min(18, 35.4) = 18.
    float size = std::min(maxSize.y * 0.45f, maxSize.x * 0.85f / (0.6f * chars));
    // Labels too small to read are dropped before the text is measured.
    if (size < MIN_LABEL_PIXELS) return;
    size = std::min(size, 64.0f);
    float w = metrics.MeasureWidth(text, size, true);
    if (w > maxSize.x * 0.85f && w > 0.0f) {
        // Real fonts run wider than the estimate: shrink to fit.
        size *= maxSize.x * 0.85f / w;
        if (size < MIN_LABEL_PIXELS) return;
        // Measured again because the width changed with the size, and the centring below depends
        // on it.
        w = metrics.MeasureWidth(text, size, true);
    }
    float h = metrics.LineHeight(size);
    list.AddText(text, {center.x - w * 0.5f, center.y + h * 0.5f}, size, color, true);
}

void SpritePainter::Paint(DrawList& list, const SpritePaint& p, const TextMetrics& metrics) {
    // May be null: the paint then draws a plain rectangle in the tint, or its fill polygon, and
    // stops before the extras that need a definition.
    const SpriteDef* s = p.sprite;
    const bool hole = s && s->shape == SpriteShape::Hole;
    // A hole of no size covers everything; any other sprite of no size draws nothing.
    if (!hole && (p.local.width <= 0.0f || p.local.height <= 0.0f)) return;
    Color fill = Shade(s ? Multiply(s->color, p.tint) : p.tint, p);
    SpriteShape shape = s ? s->shape : SpriteShape::Rect;
    // Has to come before the outline is built, since a hole may have no size and covers the
    // outside of its shape.
    if (hole) {
        PaintHole(list, p, fill);
        return;
    }
    const int count = s ? s->count : 0;
    std::vector<Vector2>& outline = Buffer(OUTLINE);
    std::vector<Vector2>& screen = Buffer(SCREEN);
    // Built once in local units and used twice: to cut a partial fill and, mapped to the screen,
    // for the outline stroke.
    ShapeOutline(shape, p.local, count, outline);
    if (!p.fillPolygon.empty()) {
        PaintFillPart(list, p, outline, shape, fill);
    } else if (shape != SpriteShape::None) {
        std::vector<Vector2>& tris = Buffer(TRIANGLES);
        tris.clear();
        ShapeTriangles(shape, p.local, count, tris);
        ToScreen(tris, p, screen);
        list.AddTriangles(screen, fill);
    }
    if (!s) return;
    PaintSeams(list, p, Darker(fill));
    if (s->facing) {
        const Rect& r = p.local;
        Vector2 c = r.center();
        // The wedge starts where the label's area ends. On a sprite 10 wide it runs from 7 to 9.4,
        // and its height is 24% of the sprite's.
        const float back = r.xMin() + r.width * FACING_LABEL_WIDTH;
        Vector2 wedge[3] = {
            {back, c.y - r.height * 0.12f}, {r.xMax() - r.width * 0.06f, c.y}, {back, c.y + r.height * 0.12f}};
        // Flipped along with the sprite, which is how the wedge shows the facing.
        for (Vector2& v : wedge) v = p.toScreen.Apply(Flip(v, p.local, p.flipX, p.flipY));
        Color wedgeColor = s->outline.value_or(s->labelColor);
        if (p.grayscale) wedgeColor = Grey(wedgeColor);
        list.AddPolygon(wedge, {wedgeColor.r, wedgeColor.g, wedgeColor.b, wedgeColor.a * p.tint.a});
    }
    // The size check also leaves out a sprite of shape None, whose outline is empty.
    if (p.drawOutline && s->outline && s->outlineWidth > 0.0f && outline.size() >= 2) {
        Color o = p.grayscale ? Grey(*s->outline) : *s->outline;
        ToScreen(outline, p, screen);
        list.AddPolyline(screen, {o.r, o.g, o.b, o.a * p.tint.a}, s->outlineWidth, true);
    }
    // A partly filled image shows its fill alone.
    if (p.fillPolygon.empty()) {
        for (const SpritePart& part : s->parts) PaintPart(list, p, *s, part);
    }
    if (p.drawLabel && !s->label.empty()) {
        // A facing sprite's label keeps clear of its wedge: it fits the part before it.
        const Rect& r = p.local;
        const Rect area = s->facing ? Rect{r.xMin(), r.yMin(), r.width * FACING_LABEL_WIDTH, r.height} : r;
        const Vector2 corners[4] = {area.min(), {area.xMax(), area.yMin()}, area.max(), {area.xMin(), area.yMax()}};
        const Vector2 first = p.toScreen.Apply(Flip(corners[0], p.local, p.flipX, p.flipY));
        Rect box = Rect::FromMinMax(first, first);
        // The label's area is flipped and mapped corner by corner, and the text is fitted to the
        // upright box around the result. The label thus moves to the other side with a flipped
        // sprite, while its letters are not mirrored.
        for (Vector2 v : corners) box = box.Encapsulate(p.toScreen.Apply(Flip(v, p.local, p.flipX, p.flipY)));
        Color lc = p.grayscale ? Grey(s->labelColor) : s->labelColor;
        PaintLabel(list, s->label, box.center(), box.size(), {lc.r, lc.g, lc.b, lc.a * p.tint.a}, metrics);
    }
}

}  // namespace engine
