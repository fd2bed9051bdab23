/*
 * Finds the nearest allowed view centre in stages: border points, their convex hull, then the
 * region of centres for one view size. Hull and Region cache their results; a new view size
 * rebuilds only the region, while a changed border needs InvalidateCache to drop both. Confine
 * keeps a centre that lies inside the region, moves others to its outline, and finally centres
 * each axis on which the view fills the shape.
 */
#include "engine/render/CameraConfiner2D.h"

#include <cmath>

#include "engine/render/ConfinerShape.h"
#include "engine/render/Polygon2D.h"

namespace engine {

namespace {

// In square world units: a hull below this counts as no border, and a region not above it as a
// line or point with no inside.
constexpr float MIN_AREA = 1e-6f;

// Centres at which a box of half size h stays inside a convex polygon: the polygon moved
// against each of the box's corners, all intersected.
std::vector<Vector2> Shrink(const std::vector<Vector2>& hull, Vector2 h) {
    // For a square from 0 to 10 and h = (2, 1), the four moved copies overlap in x 2..8 and y
    // 1..9.
    std::vector<Vector2> region = Polygon2D::Translated(hull, {-h.x, -h.y});
    const Vector2 corners[] = {{-h.x, h.y}, {h.x, -h.y}, {-h.x, -h.y}};
    for (Vector2 c : corners) region = Polygon2D::ClipConvex(region, Polygon2D::Translated(hull, -c));
    return region;
}

}  // namespace

void CameraConfiner2D::Fields(FieldVisitor& v) {
    v.Field("m_boundingShape", m_boundingShape);
    v.Field("m_points", m_points);
    // The visitor is given the border members themselves and may change them, which would leave
    // the caches stale.
    InvalidateCache();
}

void CameraConfiner2D::SetBoundingShape(Component* shape) {
    m_boundingShape = shape;
    InvalidateCache();
}

void CameraConfiner2D::SetBoundingPolygon(std::vector<Vector2> worldPoints) {
    m_points = std::move(worldPoints);
    InvalidateCache();
}

void CameraConfiner2D::InvalidateCache() {
    m_hullValid = false;
    m_regionValid = false;
}

const std::vector<Vector2>& CameraConfiner2D::Hull() {
    if (m_hullValid) return m_hull;
    std::vector<Vector2> points;
    if (Component* shape = m_boundingShape.Get()) {
        ConfinerShape::WorldPolygon(*shape, points);
    } else {
        points = m_points;
    }
    m_hull = Polygon2D::ConvexHull(std::move(points));
    // The empty result is cached too, so a border without area is not worked out again on each
    // call.
    if (m_hull.size() < 3 || Polygon2D::Area(m_hull) < MIN_AREA) m_hull.clear();
    m_hullValid = true;
    return m_hull;
}

bool CameraConfiner2D::hasShape() const { return const_cast<CameraConfiner2D*>(this)->Hull().size() >= 3; }

const std::vector<Vector2>& CameraConfiner2D::Region(Vector2 h) {
    if (m_regionValid && m_regionHalfExtents == h) return m_region;
    const std::vector<Vector2>& hull = Hull();
    Rect b = Polygon2D::Bounds(hull);
    // Along an axis where the view is larger than the shape, the view gets centred later;
    // shrink by (almost) the shape's own half size there.
    Vector2 reduced{std::min(h.x, b.width * 0.5f * 0.999f), std::min(h.y, b.height * 0.5f * 0.999f)};
    // The factor keeps a sliver of room: a shape 10 wide is shrunk by at most 4.995 a side,
    // leaving a strip 0.01 wide instead of nothing.
    m_region = Shrink(hull, reduced);
    // A hull with slanted sides may still have no room for the box; the centre of its bounds is
    // then the one centre allowed.
    if (m_region.empty()) m_region = {b.center()};
    m_regionHalfExtents = h;
    m_regionValid = true;
    return m_region;
}

Vector2 CameraConfiner2D::Confine(Vector2 center, Vector2 halfExtents) {
    if (Hull().size() < 3) return center;
    const std::vector<Vector2>& region = Region(halfExtents);
    Vector2 out = center;
    bool inside = region.size() >= 3 && Polygon2D::Area(region) > MIN_AREA && Polygon2D::ContainsConvex(region, center);
    if (!inside) out = Polygon2D::ClosestOnOutline(region, center);
    Rect b = Polygon2D::Bounds(m_hull);
    if (halfExtents.x * 2.0f >= b.width) out.x = b.center().x;
    if (halfExtents.y * 2.0f >= b.height) out.y = b.center().y;
    return out;
}

}  // namespace engine
