/*
 * Ties a collider component to the physics world: enabling adds it, disabling removes it, and
 * changes of shape or flags are passed on only while it is registered. Questions of geometry are
 * answered from the fixtures in m_fixtures, questions of touching from the world's contact
 * dispatcher. Without an active world or a registration, the touch queries give false or 0.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsQueries2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Active()) {
        if (m_registered) world->RemoveCollider(*this, true);
        // Runs for an unregistered collider too, and after the removal, so the world hears of the
        // destruction in either case.
        world->ForgetCollider(*this);
    }
}

void Collider2D::Fields(FieldVisitor& v) {
    v.Field("m_isTrigger", m_isTrigger);
    v.Field("m_offset", m_offset);
    v.Field("m_usedByEffector", m_usedByEffector);
}

void Collider2D::OnEnable() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Ensure()) world->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (!m_registered) return;
    if (PhysicsWorld2D* world = PhysicsWorld2D::Active()) world->RemoveCollider(*this, false);
}

void Collider2D::ShapeChanged() {
    // An unregistered collider just keeps its new values; BuildShapes reads them when its shapes
    // are next made.
    if (!m_registered) return;
    if (PhysicsWorld2D* world = PhysicsWorld2D::Active()) world->ReshapeCollider(*this);
}

void Collider2D::FlagsChanged() {
    if (!m_registered) return;
    if (PhysicsWorld2D* world = PhysicsWorld2D::Active()) world->RebuildCollider(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    // Setting the same value again must not remake the shapes, so only a real change goes on to
    // FlagsChanged.
    if (m_isTrigger == trigger) return;
    m_isTrigger = trigger;
    FlagsChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    m_offset = offset;
    ShapeChanged();
}

void Collider2D::SetUsedByEffector(bool used) {
    if (m_usedByEffector == used) return;
    m_usedByEffector = used;
    FlagsChanged();
}

Bounds2D Collider2D::bounds() const {
    if (m_fixtures.empty()) return {transform().TransformPoint(m_offset), {}};
    bool first = true;
    Bounds2D box;
    auto add = [&](b2Vec2 p) {
        // The first point replaces the default box instead of growing it, which keeps the default
        // box's own position out of the result.
        if (first)
            box = {{p.x, p.y}, {}}, first = false;
        else
            box.Encapsulate({p.x, p.y});
    };
    for (const b2Fixture* f : m_fixtures) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        const b2Shape* shape = f->GetShape();
        switch (shape->GetType()) {
            case b2Shape::e_polygon: {
                auto* polygon = static_cast<const b2PolygonShape*>(shape);
                // Transforming the corners leaves out the thin skin that Box2D adds around a
                // polygon in its own AABB.
                for (int i = 0; i < polygon->m_count; ++i) add(b2Mul(xf, polygon->m_vertices[i]));
                break;
            }
            case b2Shape::e_circle: {
                auto* circle = static_cast<const b2CircleShape*>(shape);
                // Rotation moves the centre but not the extents: a world centre of (2, 1) with
                // radius 0.5 adds (1.5, 0.5) and (2.5, 1.5).
                b2Vec2 c = b2Mul(xf, circle->m_p);
                float r = circle->m_radius;
                add(c - b2Vec2(r, r));
                add(c + b2Vec2(r, r));
                break;
            }
            case b2Shape::e_edge: {
                auto* edge = static_cast<const b2EdgeShape*>(shape);
                add(b2Mul(xf, edge->m_vertex1));
                add(b2Mul(xf, edge->m_vertex2));
                break;
            }
            default: {
                b2AABB aabb = f->GetAABB(0);
                add(aabb.lowerBound);
                add(aabb.upperBound);
                break;
            }
        }
    }
    return box;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    const PhysicsWorld2D* world = PhysicsWorld2D::Active();
    return world && m_registered && world->contacts().IsTouching(*this, other);
}

bool Collider2D::IsTouchingLayers(uint32_t layerMask) const {
    const PhysicsWorld2D* world = PhysicsWorld2D::Active();
    if (!world || !m_registered) return false;
    bool touching = false;
    world->contacts().ForEachTouching(*this, [&](const Collider2D& other) {
        int layer = other.gameObject().layer;
        // Layer 3 is tested by bit 3, so a mask of 0x8 accepts it. The range check comes first
        // because shifting a 32-bit value by 32 or more, or by a negative count, is undefined.
        if (layer >= 0 && layer < 32 && (layerMask >> layer) & 1u) touching = true;
    });
    return touching;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    // One fixture containing the point is enough. Box2D's edge and chain shapes have no inside, so
    // they never report a hit.
    for (const b2Fixture* f : m_fixtures) {
        if (f->TestPoint({point.x, point.y})) return true;
    }
    return false;
}

int Collider2D::OverlapCollider(const ContactFilter2D& filter, std::vector<Collider2D*>& results) const {
    results.clear();
    if (PhysicsWorld2D* world = PhysicsWorld2D::Active())
        PhysicsQueries2D::OverlapCollider(*world, *this, filter, results);
    return static_cast<int>(results.size());
}

int Collider2D::GetContacts(const ContactFilter2D& filter, std::vector<Collider2D*>& results) const {
    results.clear();
    const PhysicsWorld2D* world = PhysicsWorld2D::Active();
    if (!world || !m_registered) return 0;
    world->contacts().ForEachTouching(*this, [&](Collider2D& other) {
        if (!filter.Accepts(other.gameObject().layer, other.isTrigger())) return;
        // Two colliders can share both a solid and a trigger pair, so a neighbour already listed
        // is not added again.
        if (std::find(results.begin(), results.end(), &other) == results.end()) results.push_back(&other);
    });
    return static_cast<int>(results.size());
}

int Collider2D::GetContacts(std::vector<ContactPoint2D>& results) const {
    results.clear();
    const PhysicsWorld2D* world = PhysicsWorld2D::Active();
    if (!world || !m_registered) return 0;
    std::vector<const Collider2D*> others;
    // The neighbours are collected first and their points read afterwards, outside the
    // dispatcher's own walk. A neighbour touched only as a trigger adds no points, since
    // AppendContactPoints looks up the solid pair.
    world->contacts().ForEachTouching(*this, [&](const Collider2D& other) { others.push_back(&other); });
    for (const Collider2D* other : others) world->contacts().AppendContactPoints(*this, *other, results);
    return static_cast<int>(results.size());
}

}  // namespace engine
