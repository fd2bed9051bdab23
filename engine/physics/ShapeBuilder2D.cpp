/*
 * Carries collider points through an affine map into Box2D shapes held by value, and from there
 * into fixtures. MakeShapes treats each collider shape by its kind, and AddPolygon passes polygon
 * points on as they are, as their convex hull or as a segment. That path never cuts, so a concave
 * outline has to go through ConvexPieces first or its notches are filled in. The order of the made
 * list ties the later steps together: CreateFixtures appends fixtures in that order, and
 * SameGeometry and Reshape pair both lists by index.
 */
#include "engine/physics/ShapeBuilder2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Matches Box2D's default limit on polygon vertices, and sizes the stack arrays handed to
// b2PolygonShape::Set.
constexpr size_t MAX_POLYGON_POINTS = 8;
// Points closer than this are one point to Box2D (it welds at half of it).
constexpr float WELD = b2_linearSlop;
constexpr float MIN_AREA = 1e-5f;

// Positive when b lies left of the line from o to a, negative when right of it; the size is twice
// the triangle's area. For o (0,0), a (1,0), b (0,1) it is 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Positive for counter-clockwise points, negative for clockwise ones. The square (0,0), (1,0),
// (1,1), (0,1) sums to 2 and returns 1; no points return 0.
float SignedArea(const std::vector<Vector2>& p) {
    float area = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Drops repeated and collinear points of a closed outline.
std::vector<Vector2> CleanOutline(const std::vector<Vector2>& outline) {
    std::vector<Vector2> p;
    for (Vector2 v : outline) {
        if (p.empty() || (v - p.back()).sqrMagnitude() > WELD * WELD) p.push_back(v);
    }
    while (p.size() > 1 && (p.front() - p.back()).sqrMagnitude() <= WELD * WELD) p.pop_back();
    bool removed = true;
    // Each removal gives the neighbouring points new corners, so the scan starts over until a full
    // pass removes nothing. It can end with two points, which ConvexPieces turns away.
    while (removed && p.size() >= 3) {
        removed = false;
        for (size_t i = 0; i < p.size(); ++i) {
            Vector2 prev = p[(i + p.size() - 1) % p.size()], next = p[(i + 1) % p.size()];
            // The limit is on twice the area of the corner's triangle, not on its angle. A spike
            // that doubles straight back also measures 0 and goes.
            if (std::fabs(Cross(prev, p[i], next)) < 1e-7f) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                break;
            }
        }
    }
    return p;
}

bool IsConvex(const std::vector<Vector2>& ccw) {
    for (size_t i = 0; i < ccw.size(); ++i) {
        // A straight corner counts as not convex too, so collinear points must be cleaned out
        // beforehand.
        if (Cross(ccw[i], ccw[(i + 1) % ccw.size()], ccw[(i + 2) % ccw.size()]) <= 0.0f) return false;
    }
    return true;
}

bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // The border counts as inside, so a point that merely touches a candidate ear blocks it.
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a counter-clockwise simple polygon.
std::vector<std::vector<Vector2>> Triangulate(const std::vector<Vector2>& ccw) {
    std::vector<std::vector<Vector2>> triangles;
    std::vector<size_t> idx(ccw.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    // Bounds the search: an outline that crosses itself may run out of ears, and the loop would
    // then never end.
    size_t guard = idx.size() * idx.size() + 8;
    size_t i = 0;
    while (idx.size() > 3 && guard-- > 0) {
        size_t n = idx.size();
        // `i` keeps growing over the whole search and is not reset after a clip, hence the modulo
        // at each use.
        Vector2 a = ccw[idx[(i + n - 1) % n]], b = ccw[idx[i % n]], c = ccw[idx[(i + 1) % n]];
        bool ear = Cross(a, b, c) > 0.0f;
        for (size_t k = 0; ear && k < n; ++k) {
            size_t v = idx[k];
            // The ear's own corners lie on its border and would count as inside, so they are
            // passed over.
            if (v == idx[(i + n - 1) % n] || v == idx[i % n] || v == idx[(i + 1) % n]) continue;
            if (InsideTriangle(ccw[v], a, b, c)) ear = false;
        }
        if (ear) {
            triangles.push_back({a, b, c});
            // Only the tip b leaves; a and c stay as neighbours. Five points thus give two
            // triangles here and a last one after the loop.
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i % n));
        } else {
            ++i;
        }
    }
    if (idx.size() == 3) triangles.push_back({ccw[idx[0]], ccw[idx[1]], ccw[idx[2]]});
    return triangles;
}

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

using MadeShape = ShapeBuilder2D::MadeShape;

void AddSegment(Vector2 a, Vector2 b, std::vector<MadeShape>& out) {
    // The reference holds only until the next shape is added, which may move the vector's
    // contents.
    MadeShape& made = out.emplace_back();
    made.type = b2Shape::e_edge;
    made.edge.SetTwoSided(ToB2(a), ToB2(b));
}

// The convex hull of `points` into `hull`, counter-clockwise, points closer than `weld` merged;
// `sorted` is scratch room.
void HullInto(const std::vector<Vector2>& points, float weld, std::vector<Vector2>& sorted,
              std::vector<Vector2>& hull) {
    sorted.assign(points.begin(), points.end());
    // The chains below need the points ordered by x, then y; welding keeps that order.
    std::sort(sorted.begin(), sorted.end(),
              [](Vector2 l, Vector2 r) { return l.x < r.x || (l.x == r.x && l.y < r.y); });
    // Welded in place: the kept points move to the front.
    size_t kept = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        Vector2 v = sorted[i];
        // Checks all kept points, not just the last one: with a weld of 0.005, (0.002,0) is near
        // (0,0) although (0.001,5) sorts between them.
        bool near = std::any_of(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(kept),
                                [&](Vector2 u) { return (u - v).sqrMagnitude() <= weld * weld; });
        if (!near) sorted[kept++] = v;
    }
    sorted.resize(kept);
    // Nothing to go round: the hull is the 0, 1 or 2 points left, so callers must check its size.
    if (kept < 3) {
        hull = sorted;
        return;
    }
    // Room for both chains before any point is popped. Sorted points (0,0), (0,1), (1,0) give the
    // lower chain (0,0), (1,0); the upper one adds (0,1) and (0,0) again.
    hull.resize(kept * 2);
    size_t k = 0;
    for (size_t i = 0; i < kept; ++i) {  // lower chain
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], sorted[i]) <= 1e-9f) --k;
        hull[k++] = sorted[i];
    }
    // Starts at the point before the last, which already ends the lower chain; `lower` keeps that
    // chain from being popped.
    for (size_t i = kept - 1, lower = k + 1; i-- > 0;) {  // upper chain
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], sorted[i]) <= 1e-9f) --k;
        hull[k++] = sorted[i];
    }
    // The upper chain ends on the first point again, so that repeat is cut off.
    hull.resize(k > 1 ? k - 1 : k);
}

// True when the points, in their order, go once round a convex outline with clear corners and
// no two points near each other (a box, whichever way it is turned, scaled or mirrored): every
// point is then a corner of their hull, so the hull is the points themselves and Box2D makes
// the same polygon from them in any order.
bool ClearlyConvex(const std::vector<Vector2>& p) {
    const size_t n = p.size();
    if (n < 3 || n > MAX_POLYGON_POINTS) return false;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            // Twice the weld distance, so neither HullInto nor Box2D would merge any of these
            // points.
            if ((p[i] - p[j]).sqrMagnitude() <= 4.0f * WELD * WELD) return false;
        }
    }
    int turn = 0;       // the sign every corner turns with
    int xTurnings = 0;  // how often the outline turns back along x
    int xWay = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        const Vector2 ab = b - a, bc = c - b;
        const float cross = ab.x * bc.y - ab.y * bc.x;
        // Far from collinear: sin of the corner's turn above 1e-3.
        if (cross * cross <= 1e-6f * ab.sqrMagnitude() * bc.sqrMagnitude()) return false;
        // A cross of 0 was rejected just above, so the sign is real.
        const int sign = cross > 0.0f ? 1 : -1;
        if (turn != 0 && sign != turn) return false;
        turn = sign;
        // An upright edge has no way along x and leaves the last one standing.
        const int way = ab.x > 0.0f ? 1 : ab.x < 0.0f ? -1 : 0;
        if (way != 0 && xWay != 0 && way != xWay) ++xTurnings;
        if (way != 0) xWay = way;
    }
    // Going round once, x runs one way and back: the first and last ways differ or agree as
    // the count says (a star that goes round twice turns back four times).
    int firstWay = 0;
    for (size_t i = 0; i < n && firstWay == 0; ++i) {
        const float dx = p[(i + 1) % n].x - p[i].x;
        firstWay = dx > 0.0f ? 1 : dx < 0.0f ? -1 : 0;
    }
    // Closes the loop. A box with edges running right, up, left, down counts one turn above, and
    // here first way 1 against last way -1 makes two.
    if (firstWay != xWay) ++xTurnings;
    return xTurnings == 2 && std::fabs(SignedArea(p)) > 2.0f * MIN_AREA;
}

void AddPolygon(const std::vector<Vector2>& points, std::vector<MadeShape>& out) {
    if (ClearlyConvex(points)) {
        b2Vec2 v[MAX_POLYGON_POINTS];
        for (size_t i = 0; i < points.size(); ++i) v[i] = ToB2(points[i]);
        MadeShape& made = out.emplace_back();
        made.type = b2Shape::e_polygon;
        made.polygon.Set(v, static_cast<int32>(points.size()));
        return;
    }
    // Kept between calls: reshaping a collider every step allocates nothing.
    static std::vector<Vector2> sorted, hull;
    HullInto(points, WELD, sorted, hull);
    // HullInto can return fewer than three points, for instance for a two-point polygon or points
    // in a line.
    if (hull.size() >= 3 && std::fabs(SignedArea(hull)) > MIN_AREA) {
        b2Vec2 v[MAX_POLYGON_POINTS];
        size_t count = std::min(hull.size(), MAX_POLYGON_POINTS);
        for (size_t i = 0; i < count; ++i) v[i] = ToB2(hull[i]);
        MadeShape& made = out.emplace_back();
        made.type = b2Shape::e_polygon;
        made.polygon.Set(v, static_cast<int32>(count));
        return;
    }
    // Too thin for a polygon: keep it as the segment between its farthest points.
    Vector2 a, b;
    float best = 0.0f;
    for (Vector2 p : points) {
        for (Vector2 q : points) {
            float d = (p - q).sqrMagnitude();
            if (d > best) best = d, a = p, b = q;
        }
    }
    // Above this limit a and b have surely been set. Points (0,0), (1,0), (2,0) become the segment
    // from (0,0) to (2,0); points all within the weld distance add nothing.
    if (best > WELD * WELD) AddSegment(a, b, out);
}

bool Same(b2Vec2 a, b2Vec2 b) { return a.x == b.x && a.y == b.y; }

// Compares exactly, without tolerance. The radius test covers a circle's size, and the type test
// makes the casts below valid. The same polygon starting at another vertex counts as different.
bool SameShape(const b2Shape& current, const MadeShape& made) {
    if (current.GetType() != made.type || current.m_radius != made.shape().m_radius) return false;
    switch (made.type) {
        case b2Shape::e_circle:
            return Same(static_cast<const b2CircleShape&>(current).m_p, made.circle.m_p);
        case b2Shape::e_edge: {
            const auto& edge = static_cast<const b2EdgeShape&>(current);
            return Same(edge.m_vertex1, made.edge.m_vertex1) && Same(edge.m_vertex2, made.edge.m_vertex2) &&
                   edge.m_oneSided == made.edge.m_oneSided;
        }
        case b2Shape::e_polygon: {
            const auto& polygon = static_cast<const b2PolygonShape&>(current);
            if (polygon.m_count != made.polygon.m_count) return false;
            for (int i = 0; i < polygon.m_count; ++i) {
                if (!Same(polygon.m_vertices[i], made.polygon.m_vertices[i])) return false;
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

// Returns a reference into this object, so it must outlive any use of the result.
const b2Shape& ShapeBuilder2D::MadeShape::shape() const {
    switch (type) {
        case b2Shape::e_edge:
            return edge;
        case b2Shape::e_polygon:
            return polygon;
        default:
            return circle;
    }
}

// Measures the matrix columns, so rotation does not change it: a quarter turn (a 0, b -1, c 1, d
// 0) gives 1, while a 2 and d 3 alone give 3.
float ShapeBuilder2D::Affine::MaxScale() const { return std::max(std::sqrt(a * a + c * c), std::sqrt(b * b + d * d)); }

bool ShapeBuilder2D::Affine::NearlyEquals(const Affine& o, float t) const {
    return std::fabs(a - o.a) <= t && std::fabs(b - o.b) <= t && std::fabs(c - o.c) <= t && std::fabs(d - o.d) <= t &&
           std::fabs(tx - o.tx) <= t && std::fabs(ty - o.ty) <= t;
}

std::vector<Vector2> ShapeBuilder2D::ConvexHull(std::vector<Vector2> points, float weld) {
    std::vector<Vector2> sorted, hull;
    HullInto(points, weld, sorted, hull);
    return hull;
}

std::vector<std::vector<Vector2>> ShapeBuilder2D::ConvexPieces(const std::vector<Vector2>& outline) {
    std::vector<Vector2> p = CleanOutline(outline);
    if (p.size() < 3 || std::fabs(SignedArea(p)) <= MIN_AREA) return {};
    // IsConvex and Triangulate both expect counter-clockwise points.
    if (SignedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
    if (!IsConvex(p)) return Triangulate(p);
    if (p.size() <= MAX_POLYGON_POINTS) return {p};
    // A big convex outline: fans of consecutive points from the first one.
    std::vector<std::vector<Vector2>> pieces;
    // Neighbouring pieces share an edge through p[0]. Ten points give p0 to p7, then p0, p7, p8,
    // p9; the loop condition leaves at least three points for each piece.
    for (size_t start = 1; start + 1 < p.size(); start += MAX_POLYGON_POINTS - 2) {
        std::vector<Vector2> piece{p[0]};
        for (size_t i = start; i < p.size() && piece.size() < MAX_POLYGON_POINTS; ++i) piece.push_back(p[i]);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// One collider shape can give no made shape, one, or several for a chain, so indices in `out` do
// not match those in `shapes`.
void ShapeBuilder2D::MakeShapes(const std::vector<ColliderShape2D>& shapes, const Affine& toBody,
                                std::vector<MadeShape>& out) {
    out.clear();
    // One buffer serves all calls, so two calls must not run at the same time.
    static std::vector<Vector2> mapped;  // kept between calls, as in AddPolygon
    for (const ColliderShape2D& shape : shapes) {
        mapped.clear();
        for (Vector2 p : shape.points) mapped.push_back(toBody.Apply(p));
        // Data or a collapsed transform can hold NaN or infinity; Box2D must never see them.
        bool finite = std::isfinite(shape.radius * toBody.MaxScale());
        for (Vector2 p : mapped) finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
        // Only this shape is left out; the others are still made.
        if (!finite) continue;
        switch (shape.kind) {
            case ColliderShape2D::Kind::Polygon:
                if (mapped.size() >= 2) AddPolygon(mapped, out);
                break;
            case ColliderShape2D::Kind::Circle: {
                float radius = shape.radius * toBody.MaxScale();
                // Only the first point counts, as the centre. Zero and negative radii are dropped
                // here.
                if (mapped.empty() || !(radius > 1e-6f)) break;
                MadeShape& made = out.emplace_back();
                made.type = b2Shape::e_circle;
                made.circle.m_p = ToB2(mapped[0]);
                made.circle.m_radius = radius;
                break;
            }
            case ColliderShape2D::Kind::Chain: {
                std::vector<Vector2> points;
                for (Vector2 p : mapped) {
                    // Measured from the last kept point, so a run of tiny steps still adds up to a
                    // segment.
                    if (points.empty() || (p - points.back()).sqrMagnitude() > WELD * WELD) points.push_back(p);
                }
                // The chain stays open: n points give n - 1 segments. Writing `i + 1 <` keeps an
                // empty list from wrapping below zero.
                for (size_t i = 0; i + 1 < points.size(); ++i) AddSegment(points[i], points[i + 1], out);
                break;
            }
        }
    }
}

void ShapeBuilder2D::CreateFixtures(b2Body& body, const std::vector<MadeShape>& made, const b2FixtureDef& def,
                                    std::vector<b2Fixture*>& out) {
    for (const MadeShape& shape : made) {
        // The caller's def keeps its own shape pointer. Box2D clones the shape, so `made` may go
        // away afterwards.
        b2FixtureDef copy = def;
        copy.shape = &shape.shape();
        out.push_back(body.CreateFixture(&copy));
    }
}

void ShapeBuilder2D::CreateFixtures(b2Body& body, const std::vector<ColliderShape2D>& shapes, const Affine& toBody,
                                    const b2FixtureDef& def, std::vector<b2Fixture*>& out) {
    std::vector<MadeShape> made;
    MakeShapes(shapes, toBody, made);
    CreateFixtures(body, made, def, out);
}

// Expects the fixtures in creation order, as CreateFixtures appends them; Box2D's own fixture list
// on a body runs newest first.
bool ShapeBuilder2D::SameGeometry(const std::vector<b2Fixture*>& fixtures, const std::vector<MadeShape>& made) {
    if (fixtures.size() != made.size()) return false;
    for (size_t i = 0; i < made.size(); ++i) {
        if (!SameShape(*fixtures[i]->GetShape(), made[i])) return false;
    }
    return true;
}

bool ShapeBuilder2D::Reshape(const std::vector<b2Fixture*>& fixtures, const std::vector<MadeShape>& made) {
    if (fixtures.size() != made.size()) return false;
    // Checks all pairs before the first write, so a refusal leaves every fixture as it was.
    for (size_t i = 0; i < made.size(); ++i) {
        const b2Shape& current = *fixtures[i]->GetShape();
        if (current.GetType() != made[i].type) return false;
        // Box2D's contacts keep polygon point indices: a polygon keeps its point count.
        if (made[i].type == b2Shape::e_polygon &&
            static_cast<const b2PolygonShape&>(current).m_count != made[i].polygon.m_count)
            return false;
    }
    for (size_t i = 0; i < made.size(); ++i) {
        // Overwrites the shape the fixture already owns, so the fixture and the pointers to it
        // stay valid.
        b2Shape* shape = fixtures[i]->GetShape();
        switch (made[i].type) {
            case b2Shape::e_circle:
                *static_cast<b2CircleShape*>(shape) = made[i].circle;
                break;
            case b2Shape::e_edge:
                *static_cast<b2EdgeShape*>(shape) = made[i].edge;
                break;
            case b2Shape::e_polygon:
                *static_cast<b2PolygonShape*>(shape) = made[i].polygon;
                break;
            default:
                break;
        }
    }
    return true;
}

}  // namespace engine
