#include "engine/physics/PhysicsQueries2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/StaticShapeTree2D.h"

namespace engine {

namespace {

// Shapes closer than this touch.
constexpr float TOUCH = 1e-4f;
// Beyond this length a ray's hit point is measured again with a short ray, for precision.
constexpr float REFINE_LENGTH = 1000.0f;
constexpr int MAX_CAST_ITERATIONS = 32;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 ToVector(b2Vec2 v) { return {v.x, v.y}; }

bool Passes(const Collider2D* c, const PhysicsQueries2D::Filter& filter) {
    if (!c || !c->shapeCount()) return false;
    if (c->isTrigger() && !filter.hitTriggers) return false;
    int layer = c->gameObject().layer;
    return layer >= 0 && layer < 32 && ((filter.layerMask >> layer) & 1u);
}

float Length(float distance) {
    if (std::isnan(distance) || distance <= 0.0f) return 0.0f;
    return std::min(distance, PhysicsQueries2D::MAX_DISTANCE);
}

// Distance between the true outlines of two shapes (circles keep their radius, polygons and
// edges lose Box2D's skin). Negative or zero when they touch or overlap.
struct Gap {
    float distance;
    b2Vec2 onA;  // nearest point of A's outline
    b2Vec2 onB;
};

float TrueRadius(const b2Shape& shape) { return shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.0f; }

Gap Measure(const b2Shape& a, int32 childA, const b2Transform& xfA, const b2Shape& b, int32 childB,
            const b2Transform& xfB) {
    b2DistanceInput input;
    input.proxyA.Set(&a, childA);
    input.proxyB.Set(&b, childB);
    input.transformA = xfA;
    input.transformB = xfB;
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    float ra = TrueRadius(a), rb = TrueRadius(b);
    Gap gap{output.distance - ra - rb, output.pointA, output.pointB};
    if (output.distance > b2_epsilon) {
        b2Vec2 n = output.pointB - output.pointA;
        n.Normalize();
        gap.onA = output.pointA + ra * n;
        gap.onB = output.pointB - rb * n;
    }
    return gap;
}

struct Candidate {
    Collider2D* collider;
    const b2Fixture* fixture;
    float distance;
    b2Vec2 point;
    b2Vec2 normal;
};

// Fixtures whose broad-phase box meets an area, deduplicated by nothing (a collider may appear
// once per shape).
class Gather final : public b2QueryCallback {
public:
    Gather(const PhysicsQueries2D::Filter& filter, std::vector<b2Fixture*>& out) : m_filter(filter), m_out(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (Passes(PhysicsWorld2D::ColliderOf(fixture), m_filter)) m_out.push_back(fixture);
        return true;
    }

private:
    const PhysicsQueries2D::Filter& m_filter;
    std::vector<b2Fixture*>& m_out;
};

std::vector<b2Fixture*>& Scratch() {
    static std::vector<b2Fixture*> fixtures;
    return fixtures;
}

void AddUnique(std::vector<Collider2D*>& list, Collider2D* c) {
    if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

// Turns the colliders a query starts in and the candidates into sorted hits.
void Finish(const std::vector<Collider2D*>& inside, std::vector<Candidate>& candidates, Vector2 origin,
            Vector2 direction, float length, const PhysicsQueries2D::Filter& filter, size_t limit, bool isRay,
            std::vector<RaycastHit2D>& out) {
    out.clear();
    if (filter.startInColliders) {
        for (Collider2D* c : inside) {
            RaycastHit2D hit;
            hit.collider = c;
            hit.point = origin;
            hit.normal = -direction;
            hit.centroid = origin;
            out.push_back(hit);
        }
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& l, const Candidate& r) {
        return l.distance < r.distance ||
               (l.distance == r.distance && l.collider->GetInstanceID() < r.collider->GetInstanceID());
    });
    for (const Candidate& cand : candidates) {
        if (out.size() >= limit) break;
        if (std::find(inside.begin(), inside.end(), cand.collider) != inside.end()) continue;
        bool seen = std::any_of(out.begin(), out.end(),
                                [&](const RaycastHit2D& h) { return h.collider.Get() == cand.collider; });
        if (seen) continue;
        RaycastHit2D hit;
        hit.collider = cand.collider;
        hit.distance = cand.distance;
        hit.fraction = length > 0.0f ? cand.distance / length : 0.0f;
        hit.point = ToVector(cand.point);
        hit.normal = ToVector(cand.normal);
        hit.centroid = isRay ? hit.point : origin + direction * cand.distance;
        out.push_back(hit);
    }
    if (out.size() > limit) out.resize(limit);
}

class RayGather final : public b2RayCastCallback {
public:
    RayGather(const PhysicsQueries2D::Filter& filter, const std::vector<Collider2D*>& inside, bool firstOnly,
              float length, std::vector<Candidate>& out)
        : m_filter(filter), m_inside(inside), m_firstOnly(firstOnly), m_length(length), m_out(out) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = PhysicsWorld2D::ColliderOf(fixture);
        if (!Passes(c, m_filter)) return -1.0f;
        if (std::find(m_inside.begin(), m_inside.end(), c) != m_inside.end()) return -1.0f;
        Candidate cand{c, fixture, fraction * m_length, point, normal};
        if (m_firstOnly) {
            m_out.assign(1, cand);
            return fraction;  // clip: only nearer hits matter now
        }
        m_out.push_back(cand);
        return 1.0f;
    }

private:
    const PhysicsQueries2D::Filter& m_filter;
    const std::vector<Collider2D*>& m_inside;
    bool m_firstOnly;
    float m_length;
    std::vector<Candidate>& m_out;
};

void CollidersContaining(b2World& world, Vector2 point, const PhysicsQueries2D::Filter& filter,
                         std::vector<Collider2D*>& out) {
    std::vector<b2Fixture*>& fixtures = Scratch();
    fixtures.clear();
    Gather gather(filter, fixtures);
    b2AABB box;
    box.lowerBound = ToB2(point) - b2Vec2(TOUCH, TOUCH);
    box.upperBound = ToB2(point) + b2Vec2(TOUCH, TOUCH);
    world.QueryAABB(&gather, box);
    for (b2Fixture* f : fixtures) {
        if (f->TestPoint(ToB2(point))) AddUnique(out, PhysicsWorld2D::ColliderOf(f));
    }
}

// One walk of the broad-phase tree along a ray that finds both the colliders the ray starts in
// and the shapes it hits: every shape containing the origin has a box the ray starts in, so the
// walk reaches it. Colliders the ray starts in are listed in the order a box query would list
// them (both walks visit the tree in the same order).
class RayWalk {
public:
    RayWalk(const b2BroadPhase& broadPhase, const PhysicsQueries2D::Filter& filter, b2Vec2 origin, bool firstOnly,
            bool stopAtInside, float length, std::vector<Collider2D*>& inside, std::vector<Candidate>& out)
        : m_broadPhase(broadPhase),
          m_filter(filter),
          m_origin(origin),
          m_firstOnly(firstOnly),
          m_stopAtInside(stopAtInside),
          m_length(length),
          m_inside(inside),
          m_out(out) {}

    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        auto* proxy = static_cast<b2FixtureProxy*>(m_broadPhase.GetUserData(proxyId));
        b2Fixture* fixture = proxy->fixture;
        Collider2D* c = PhysicsWorld2D::ColliderOf(fixture);
        if (!Passes(c, m_filter)) return input.maxFraction;
        // Only a shape whose box holds the origin can hold it.
        const b2AABB& box = m_broadPhase.GetFatAABB(proxyId);
        bool boxHolds = box.lowerBound.x <= m_origin.x && m_origin.x <= box.upperBound.x &&
                        box.lowerBound.y <= m_origin.y && m_origin.y <= box.upperBound.y;
        if (boxHolds && fixture->TestPoint(m_origin)) {
            AddUnique(m_inside, c);
            return m_stopAtInside ? 0.0f : input.maxFraction;
        }
        if (m_blocked) return input.maxFraction;
        b2RayCastOutput output;
        if (!fixture->RayCast(&output, input, proxy->childIndex)) return input.maxFraction;
        float fraction = output.fraction;
        b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
        Candidate cand{c, fixture, fraction * m_length, point, output.normal};
        if (!m_firstOnly) {
            m_out.push_back(cand);
            return input.maxFraction;
        }
        m_out.assign(1, cand);
        // A hit at the very start ends the search for hits; the walk goes on for the colliders
        // the ray starts in, along a ray too short for any other hit.
        if (fraction > 0.0f) return fraction;
        m_blocked = true;
        return b2_epsilon;
    }

private:
    const b2BroadPhase& m_broadPhase;
    const PhysicsQueries2D::Filter& m_filter;
    b2Vec2 m_origin;
    bool m_firstOnly;
    bool m_stopAtInside;
    bool m_blocked = false;
    float m_length;
    std::vector<Collider2D*>& m_inside;
    std::vector<Candidate>& m_out;
};

// Far hits lose precision along a long ray; each is measured again with a short one.
void RefineFarHit(Candidate& cand, Vector2 origin, Vector2 d) {
    float reach = cand.distance + 1.0f;
    b2RayCastInput input{ToB2(origin), ToB2(origin + d * reach), 1.0f};
    b2RayCastOutput output;
    for (int32 child = 0; child < cand.fixture->GetShape()->GetChildCount(); ++child) {
        if (!cand.fixture->RayCast(&output, input, child)) continue;
        cand.distance = output.fraction * reach;
        cand.point = input.p1 + output.fraction * (input.p2 - input.p1);
        cand.normal = output.normal;
        break;
    }
}

void RefineFarHits(std::vector<Candidate>& candidates, Vector2 origin, Vector2 d) {
    for (Candidate& cand : candidates) RefineFarHit(cand, origin, d);
}

bool Contains(const std::vector<Collider2D*>& list, const Collider2D* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

// A ray of an any-hit test as Box2D takes it.
struct ProbeRay {
    b2Vec2 p1;
    b2Vec2 p2;
    b2AABB box;          // around the segment, a touch wider
    bool valid = false;  // a ray without a direction finds nothing
    bool cast = false;   // false: no length, only the colliders at the origin count
};

bool Holds(const b2AABB& box, b2Vec2 p) {
    return box.lowerBound.x <= p.x && p.x <= box.upperBound.x && box.lowerBound.y <= p.y && p.y <= box.upperBound.y;
}

// Decides the rays of an any-hit test shape by shape, whichever search offers the shapes. A ray
// is decided by its first hit, and a hit is a hit whichever shape gives it, so any order of the
// shapes and any split of them between searches gives the same answers.
class AnyHitWalk {
public:
    AnyHitWalk(const PhysicsQueries2D::Filter& filter, std::span<const ProbeRay> rays, std::span<bool> hits,
               size_t open)
        : m_filter(filter), m_rays(rays), m_hits(hits), m_open(open) {}

    bool done() const { return m_open == 0; }

    // One shape (a fixture's child) and a box holding it; false once every ray is decided.
    // `collider` is looked up only for a shape near some ray.
    template <class ColliderOf>
    bool Consider(const b2Fixture& fixture, int32 child, const b2AABB& box, ColliderOf&& colliderOf) {
        const Collider2D* collider = nullptr;
        for (size_t i = 0; i < m_rays.size(); ++i) {
            const ProbeRay& ray = m_rays[i];
            if (m_hits[i] || !ray.valid || !b2TestOverlap(box, ray.box)) continue;
            if (!collider) {
                collider = colliderOf();
                if (!Passes(collider, m_filter)) return true;
            }
            if (!Hits(fixture, child, *collider, ray, box)) continue;
            m_hits[i] = true;
            if (--m_open == 0) return false;
        }
        return true;
    }

    // Box2D's broad phase: every shape in the world.
    bool QueryCallback(const b2BroadPhase& broadPhase, int32 proxyId) {
        const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
        return Consider(*proxy->fixture, proxy->childIndex, broadPhase.GetFatAABB(proxyId),
                        [proxy] { return PhysicsWorld2D::ColliderOf(proxy->fixture); });
    }

private:
    // What Ray decides for this shape: a shape holding the origin counts as a hit when
    // queries report the colliders they start in, and hides its collider otherwise.
    bool Hits(const b2Fixture& fixture, int32 child, const Collider2D& collider, const ProbeRay& ray,
              const b2AABB& box) const {
        if (Holds(box, ray.p1) && fixture.TestPoint(ray.p1)) return m_filter.startInColliders;
        if (!ray.cast) return false;
        b2RayCastOutput output;
        if (!fixture.RayCast(&output, {ray.p1, ray.p2, 1.0f}, child)) return false;
        return m_filter.startInColliders || !collider.OverlapPoint({ray.p1.x, ray.p1.y});
    }

    const PhysicsQueries2D::Filter& m_filter;
    std::span<const ProbeRay> m_rays;
    std::span<bool> m_hits;
    size_t m_open;
};

// Box2D's broad phase calls back with a proxy id only.
struct BroadPhaseWalk {
    const b2BroadPhase& broadPhase;
    AnyHitWalk& walk;
    bool QueryCallback(int32 proxyId) { return walk.QueryCallback(broadPhase, proxyId); }
};

// The first hit of Ray with limit 1 among `shapes` (see PhysicsQueries2D::RayAmong).
RaycastHit2D FirstHitAmong(PhysicsWorld2D& world, std::span<const ColliderLayerIndex2D::Shape> shapes, Vector2 origin,
                           Vector2 direction, float distance, const PhysicsQueries2D::Filter& filter,
                           std::vector<RaycastHit2D>& scratch) {
    // The cases the list cannot decide alone go to the walk of the whole world.
    auto walk = [&] {
        PhysicsQueries2D::Ray(world, origin, direction, distance, filter, 1, scratch);
        return scratch.empty() ? RaycastHit2D{} : scratch.front();
    };
    const float length = Length(distance);
    if (direction.sqrMagnitude() < 1e-12f || length <= 0.0f) return walk();
    const Vector2 d = direction.normalized();
    const b2Vec2 p1 = ToB2(origin);
    const b2RayCastInput input{p1, ToB2(origin + d * length), 1.0f};
    const b2AABB reach{b2Min(input.p1, input.p2), b2Max(input.p1, input.p2)};
    Candidate best{nullptr, nullptr, 0.0f, b2Vec2(0.0f, 0.0f), b2Vec2(0.0f, 0.0f)};
    bool tie = false;
    for (const ColliderLayerIndex2D::Shape& shape : shapes) {
        // A body switched off has no shapes in the broad phase, nor boxes to read.
        if (!shape.fixture->GetBody()->IsEnabled()) continue;
        // A shape whose box the segment misses can neither hold its start nor be hit.
        if (!b2TestOverlap(reach, shape.fixture->GetAABB(shape.child))) continue;
        if (!Passes(shape.collider, filter)) continue;
        b2RayCastOutput output;
        const bool hit = shape.fixture->RayCast(&output, input, shape.child);
        // Starting in a shape or on its outline: the walk's own rules decide. A polygon the ray
        // enters through a side cannot hold the start (that side's test is the one TestPoint
        // makes, with the sign turned), so only a missed polygon is asked.
        if ((!hit || !shape.polygon) && shape.fixture->TestPoint(p1)) return walk();
        if (!hit) continue;
        const float fraction = output.fraction;
        if (fraction <= 0.0f) return walk();
        const float at = fraction * length;
        if (!best.collider || at < best.distance) {
            // As the walk measures a hit before it is refined.
            best = {shape.collider, shape.fixture, at, (1.0f - fraction) * input.p1 + fraction * input.p2,
                    output.normal};
            tie = false;
        } else if (at == best.distance) {
            tie = true;
        }
    }
    // Which of two shapes at the same distance the walk keeps depends on the tree's order.
    if (tie) return walk();
    if (!best.collider) return {};
    if (length > REFINE_LENGTH) RefineFarHit(best, origin, d);
    // As Finish makes a ray's hit.
    RaycastHit2D hit;
    hit.collider = best.collider;
    hit.distance = best.distance;
    hit.fraction = best.distance / length;
    hit.point = ToVector(best.point);
    hit.normal = ToVector(best.normal);
    hit.centroid = hit.point;
    return hit;
}

// With this many moving colliders or fewer on the layers asked for, an any-hit test searches
// the static shapes' own tree and looks at those colliders one by one; with more, it searches
// Box2D's broad phase, which holds both.
constexpr size_t FEW_MOVING = 16;

// ---- casts and overlaps asked again -------------------------------------------------------
//
// A query asked again with the same inputs (a character standing still checks the ground
// under it every step) meets the same static shapes as long as none of them changed, so what
// those shapes gave it is kept (a StaticPart); only the moving colliders on its layers are
// looked at again. A kept part serves only answers that cannot depend on the order in which
// Box2D's tree offers shapes; any other answer walks the tree as before.

// Everything a cast or an overlap is computed from besides the world, bit for bit.
class QueryKey {
public:
    QueryKey() = default;
    QueryKey(const QueryKey& other) { *this = other; }
    // Only the words in use are copied.
    QueryKey& operator=(const QueryKey& other) {
        std::copy_n(other.m_words.begin(), other.m_count, m_words.begin());
        m_count = other.m_count;
        m_usable = other.m_usable;
        return *this;
    }
    QueryKey(bool cast, const b2Shape& shape, Vector2 origin, float angle, Vector2 direction, float distance,
             const PhysicsQueries2D::Filter& filter, size_t limit) {
        Add(cast ? 1u : 2u);
        Add(static_cast<uint32_t>(shape.GetType()));
        Add(shape.m_radius);
        if (shape.GetType() == b2Shape::e_circle) {
            Add(static_cast<const b2CircleShape&>(shape).m_p);
        } else if (shape.GetType() == b2Shape::e_polygon) {
            // Box2D works a polygon's normals and centroid out from its vertices (Set, SetAsBox).
            const auto& polygon = static_cast<const b2PolygonShape&>(shape);
            Add(static_cast<uint32_t>(polygon.m_count));
            for (int32 i = 0; i < polygon.m_count; ++i) Add(polygon.m_vertices[i]);
        } else {
            m_usable = false;
        }
        Add(ToB2(origin));
        Add(angle);
        Add(ToB2(direction));
        Add(distance);
        Add(filter.layerMask);
        Add((filter.hitTriggers ? 1u : 0u) | (filter.startInColliders ? 2u : 0u));
        Add(static_cast<uint32_t>(limit));
        Add(static_cast<uint32_t>(static_cast<uint64_t>(limit) >> 32));
    }

    /// False for shapes queries are not asked with (edges, chains): they are never kept.
    bool usable() const { return m_usable; }
    bool operator==(const QueryKey& other) const {
        return m_count == other.m_count &&
               std::equal(m_words.begin(), m_words.begin() + m_count, other.m_words.begin());
    }

private:
    void Add(uint32_t word) { m_words[m_count++] = word; }
    void Add(float value) { Add(std::bit_cast<uint32_t>(value)); }
    void Add(b2Vec2 v) {
        Add(v.x);
        Add(v.y);
    }

    // Kind, shape type, radius, vertex count and vertices, then the query's 10.
    std::array<uint32_t, 4 + 2 * b2_maxPolygonVertices + 10> m_words;
    size_t m_count = 0;
    bool m_usable = true;
};

// Where a cast reaches, worked out from its inputs.
struct CastReach {
    Vector2 d;  // unit direction, or zero
    float length = 0.0f;
    b2Transform start;
    b2Vec2 travel;
    b2AABB swept;  // the boxes of the shape at both ends
    b2AABB near;   // shapes beyond it can neither hold the start nor be met
};

// Where an overlap reaches.
struct OverlapReach {
    b2Transform xf;
    b2AABB box;    // the shape's box
    float margin;  // shapes whose boxes lie this far apart do not touch
    b2AABB near;
};

// What the static shapes gave one query, good while they stay as they were.
struct StaticPart {
    QueryKey key;
    uint64_t revision = 0;  // of the static shapes when taken; 0: nothing kept
    uint64_t asked = 0;     // of the static shapes when the key was last asked
    CastReach cast;
    OverlapReach overlap;
    // The colliders of the static shapes the tree offered, and whether each passed the filter:
    // a layer is a plain field anyone may write, so each is read again.
    std::vector<std::pair<const Collider2D*, bool>> offered;
    std::vector<Collider2D*> colliders;  // a cast: those it starts in; an overlap: those it meets
    std::vector<Candidate> candidates;   // a cast: its hits on them
    // A cast: its answer when no moving collider adds to it (kept when it needs no order).
    std::vector<RaycastHit2D> answer;
    bool answerKept = false;
};

// The last few queries' static parts (a few callers ask their own query every step).
class StaticParts {
public:
    // What is kept for `key`: the part when it serves (the static shapes as they were, each
    // collider offered passing the filter as it did), and whether a search made now should
    // keep what it finds. It should when the static shapes stood still since the key was last
    // asked: a query asked once, or in a world whose static shapes move all the time, keeps
    // nothing and pays little.
    struct Lookup {
        const StaticPart* part = nullptr;
        bool keep = false;
    };
    Lookup Find(const StaticShapeTree2D& tree, const QueryKey& key, const PhysicsQueries2D::Filter& filter) {
        const uint64_t now = tree.revision();
        for (StaticPart& part : m_parts) {
            if (!(part.key == key)) continue;
            const bool still = part.asked == now;
            part.asked = now;
            if (part.revision != now) return {nullptr, still};
            for (const auto& [collider, passed] : part.offered) {
                if (Passes(collider, filter) != passed) return {nullptr, true};
            }
            return {&part, false};
        }
        StaticPart& part = m_parts[m_next++ % m_parts.size()];
        part.key = key;
        part.revision = 0;
        part.asked = now;
        return {};
    }

    void Forget() {
        for (StaticPart& part : m_parts) part.revision = 0;
    }

    // The part kept for `key` (Find made it), emptied to fill.
    StaticPart& Take(const QueryKey& key, uint64_t revision) {
        auto it = std::find_if(m_parts.begin(), m_parts.end(), [&key](const StaticPart& p) { return p.key == key; });
        StaticPart& part = it != m_parts.end() ? *it : m_parts[m_next++ % m_parts.size()];
        part.key = key;
        part.revision = revision;
        part.asked = revision;
        part.offered.clear();
        part.colliders.clear();
        part.candidates.clear();
        part.answer.clear();
        part.answerKept = false;
        return part;
    }

private:
    std::array<StaticPart, 4> m_parts;
    size_t m_next = 0;
};

uint64_t s_keptAnswers = 0;

StaticParts& Kept() {
    static StaticParts parts;
    return parts;
}

// A fixture as the broad phase offered it, with its collider and whether that passed the filter.
struct Offered {
    b2Fixture* fixture;
    Collider2D* collider;
    bool passes;
};

// The fixtures whose broad-phase box meets an area: those passing the filter, and with
// `everyOne` the others too.
class GatherOffered final : public b2QueryCallback {
public:
    GatherOffered(const PhysicsQueries2D::Filter& filter, bool everyOne, std::vector<Offered>& out)
        : m_filter(filter), m_everyOne(everyOne), m_out(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* c = PhysicsWorld2D::ColliderOf(fixture);
        const bool passes = Passes(c, m_filter);
        if (passes || m_everyOne) m_out.push_back({fixture, c, passes});
        return true;
    }

private:
    const PhysicsQueries2D::Filter& m_filter;
    bool m_everyOne;
    std::vector<Offered>& m_out;
};

bool IsStatic(const b2Fixture& f) { return f.GetBody()->GetType() == b2_staticBody; }

// Two shapes whose boxes lie farther apart than this are farther apart than any query measures
// as touching (the measures' own rounding included).
float Margin(const b2AABB& box) {
    const float extent = std::max({std::fabs(box.lowerBound.x), std::fabs(box.lowerBound.y),
                                   std::fabs(box.upperBound.x), std::fabs(box.upperBound.y)});
    return 1e-2f + 1e-5f * extent;
}

b2AABB Grown(const b2AABB& box, float by) { return {box.lowerBound - b2Vec2(by, by), box.upperBound + b2Vec2(by, by)}; }

// How a moving shape stands to a query's box, judged by the box Box2D grew the tree's own from.
enum class Nearness {
    Apart,    // too far from the box to count, whether the tree offers it or not
    Offered,  // its box meets the query's: the tree offers it
    Unsure,   // a circle (no skin) just outside: whether the tree offers it depends on its tree box
};

Nearness NearnessOf(const b2Fixture& f, const b2AABB& box, const b2AABB& near) {
    Nearness nearness = Nearness::Apart;
    for (int32 child = 0; child < f.GetShape()->GetChildCount(); ++child) {
        const b2AABB& own = f.GetAABB(child);
        if (b2TestOverlap(own, box)) return Nearness::Offered;
        if (f.GetShape()->GetType() == b2Shape::e_circle && b2TestOverlap(own, near)) nearness = Nearness::Unsure;
    }
    return nearness;
}

// Sweeps the cast's shape against one shape of the world: the collider when the cast starts in
// it, else its hit along the sweep when there is one. Children whose box lies beyond `near`
// can neither hold the start nor be met.
void SweepAgainst(b2Fixture& f, Collider2D* c, const b2Shape& shape, const b2Transform& start, b2Vec2 travel,
                  float length, const b2AABB& near, std::vector<Collider2D*>& inside,
                  std::vector<Candidate>& candidates) {
    const b2Shape& other = *f.GetShape();
    const b2Transform& xf = f.GetBody()->GetTransform();
    for (int32 child = 0; child < other.GetChildCount(); ++child) {
        if (!b2TestOverlap(f.GetAABB(child), near)) continue;
        Gap gap = Measure(other, child, xf, shape, 0, start);
        if (gap.distance <= TOUCH) {
            AddUnique(inside, c);
            break;
        }
        if (length <= 0.0f) continue;
        // Conservative advancement along the sweep.
        float t = 0.0f;
        b2Vec2 normal = gap.onB - gap.onA;
        for (int i = 0; i < MAX_CAST_ITERATIONS; ++i) {
            b2Vec2 n = gap.onB - gap.onA;  // from the collider towards the cast shape
            if (n.Normalize() > b2_epsilon) normal = n;
            float closing = -b2Dot(travel, normal);
            if (closing <= b2_epsilon) {
                t = 2.0f;
                break;
            }
            t += gap.distance / closing;
            if (t > 1.0f) break;
            gap = Measure(other, child, xf, shape, 0, b2Transform(start.p + t * travel, start.q));
            if (gap.distance <= TOUCH) break;
        }
        if (t > 1.0f || gap.distance > TOUCH * 10.0f) continue;
        candidates.push_back({c, &f, t * length, gap.onA, normal});
    }
}

// Finish lists these hits the same whatever order they come in: at most one collider holding
// the start is reported, and no two hits on a collider lie at the same distance.
bool InAnyOrder(const std::vector<Collider2D*>& inside, const std::vector<Candidate>& candidates,
                const PhysicsQueries2D::Filter& filter) {
    if (filter.startInColliders && inside.size() > 1) return false;
    for (size_t i = 0; i < candidates.size(); ++i) {
        for (size_t j = i + 1; j < candidates.size(); ++j) {
            const Candidate& a = candidates[i];
            const Candidate& b = candidates[j];
            if (a.collider == b.collider && a.distance == b.distance && !Contains(inside, a.collider)) return false;
        }
    }
    return true;
}

// Some point of `shape` (a polygon's corner, a circle's centre) lies so near `center` that the
// shape surely overlaps a circle there whose radius is `reach` plus a margin.
bool DeepIn(const b2Shape& shape, const b2Transform& xf, b2Vec2 center, float reach) {
    if (reach <= 0.0f) return false;
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        return (b2Mul(xf, circle.m_p) - center).Length() < reach + circle.m_radius;
    }
    if (shape.GetType() != b2Shape::e_polygon) return false;
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    for (int32 i = 0; i < polygon.m_count; ++i) {
        if (b2DistanceSquared(b2Mul(xf, polygon.m_vertices[i]), center) < reach * reach) return true;
    }
    return false;
}

// Whether the query's shape (placed by `xf`) overlaps or touches one shape of the world. The
// boxes decide shapes far apart, a circle decides shapes reaching deep into it, the distance
// decides the rest.
bool OverlapsShape(const b2Fixture& f, const b2Shape& shape, const b2Transform& xf, const b2AABB& near, float margin) {
    const b2Shape& other = *f.GetShape();
    const b2Transform& at = f.GetBody()->GetTransform();
    const bool circle = shape.GetType() == b2Shape::e_circle;
    const b2Vec2 center = circle ? b2Mul(xf, static_cast<const b2CircleShape&>(shape).m_p) : b2Vec2_zero;
    const float r = shape.m_radius;
    for (int32 child = 0; child < other.GetChildCount(); ++child) {
        const b2AABB& own = f.GetAABB(child);
        if (!b2TestOverlap(own, near)) continue;
        if (circle) {
            const float dx = std::max({own.lowerBound.x - center.x, 0.0f, center.x - own.upperBound.x});
            const float dy = std::max({own.lowerBound.y - center.y, 0.0f, center.y - own.upperBound.y});
            if (dx * dx + dy * dy > (r + margin) * (r + margin)) continue;
            if (DeepIn(other, at, center, r - margin)) return true;
        }
        if (Measure(other, child, at, shape, 0, xf).distance <= TOUCH) return true;
    }
    return false;
}

CastReach CastReachOf(const b2Shape& shape, Vector2 origin, float angle, Vector2 direction, float distance) {
    CastReach reach;
    reach.d = direction.sqrMagnitude() < 1e-12f ? Vector2{} : direction.normalized();
    reach.length = reach.d.sqrMagnitude() > 0.0f ? Length(distance) : 0.0f;
    reach.start = b2Transform(ToB2(origin), b2Rot(angle));
    reach.travel = ToB2(reach.d * reach.length);
    b2AABB from, to;
    shape.ComputeAABB(&from, reach.start, 0);
    shape.ComputeAABB(&to, b2Transform(reach.start.p + reach.travel, reach.start.q), 0);
    reach.swept.Combine(from, to);
    reach.near = Grown(reach.swept, Margin(reach.swept));
    return reach;
}

OverlapReach OverlapReachOf(const b2Shape& shape, Vector2 point, float angle) {
    OverlapReach reach;
    reach.xf = b2Transform(ToB2(point), b2Rot(angle));
    shape.ComputeAABB(&reach.box, reach.xf, 0);
    reach.margin = Margin(reach.box);
    reach.near = Grown(reach.box, reach.margin);
    return reach;
}

// The fixtures the broad phase offers for `box`, in its order. With `fill`, the colliders of the
// static ones go there, with whether each passed the filter.
const std::vector<Offered>& Offer(PhysicsWorld2D& world, const b2AABB& box, const PhysicsQueries2D::Filter& filter,
                                  StaticPart* fill) {
    static std::vector<Offered> offered;
    offered.clear();
    GatherOffered gather(filter, fill != nullptr, offered);
    world.world().QueryAABB(&gather, box);
    if (fill) {
        for (const Offered& o : offered) {
            if (IsStatic(*o.fixture)) fill->offered.emplace_back(o.collider, o.passes);
        }
    }
    return offered;
}

// The cast's search of the broad phase: colliders it starts in and hits, in the tree's order.
// With `fill`, what the static shapes give goes there too.
void CastWalk(PhysicsWorld2D& world, const b2Shape& shape, const CastReach& reach,
              const PhysicsQueries2D::Filter& filter, StaticPart* fill, std::vector<Collider2D*>& inside,
              std::vector<Candidate>& candidates) {
    inside.clear();
    candidates.clear();
    for (const Offered& o : Offer(world, reach.swept, filter, fill)) {
        const bool kept = fill && IsStatic(*o.fixture);
        if (!o.passes) continue;
        const size_t hits = candidates.size();
        const bool wasInside = Contains(inside, o.collider);
        SweepAgainst(*o.fixture, o.collider, shape, reach.start, reach.travel, reach.length, reach.near, inside,
                     candidates);
        if (!kept) continue;
        if (!wasInside && Contains(inside, o.collider)) fill->colliders.push_back(o.collider);
        fill->candidates.insert(fill->candidates.end(), candidates.begin() + static_cast<std::ptrdiff_t>(hits),
                                candidates.end());
    }
}

// A cast answered from its static part and the moving colliders on its layers; false when the
// answer could depend on the tree's order (the caller walks the tree then).
bool CastFromPart(PhysicsWorld2D& world, const StaticPart& part, const b2Shape& shape, Vector2 origin,
                  const PhysicsQueries2D::Filter& filter, size_t limit, std::vector<Collider2D*>& inside,
                  std::vector<Candidate>& candidates, std::vector<RaycastHit2D>& out) {
    const std::vector<Collider2D*>* moving = world.MovingOn(filter.layerMask, FEW_MOVING);
    if (!moving) return false;
    const CastReach& reach = part.cast;
    inside.clear();
    candidates.clear();
    for (Collider2D* c : *moving) {
        if (!Passes(c, filter)) continue;
        for (b2Fixture* f : PhysicsQueries2D::ShapesOf(*c)) {
            const Nearness nearness = NearnessOf(*f, reach.swept, reach.near);
            if (nearness == Nearness::Unsure) return false;
            if (nearness == Nearness::Offered)
                SweepAgainst(*f, c, shape, reach.start, reach.travel, reach.length, reach.near, inside, candidates);
        }
    }
    if (inside.empty() && candidates.empty()) {
        if (part.answerKept) out = part.answer;
        return part.answerKept;
    }
    inside.insert(inside.end(), part.colliders.begin(), part.colliders.end());
    candidates.insert(candidates.end(), part.candidates.begin(), part.candidates.end());
    if (!InAnyOrder(inside, candidates, filter)) return false;
    Finish(inside, candidates, origin, reach.d, reach.length, filter, limit, false, out);
    return true;
}

// The overlap's search of the broad phase, in the tree's order. With `fill`, what the static
// shapes give goes there too.
void OverlapWalk(PhysicsWorld2D& world, const b2Shape& shape, const OverlapReach& reach,
                 const PhysicsQueries2D::Filter& filter, size_t limit, StaticPart* fill,
                 std::vector<Collider2D*>& out) {
    out.clear();
    for (const Offered& o : Offer(world, reach.box, filter, fill)) {
        const bool kept = fill && IsStatic(*o.fixture);
        if (!o.passes || out.size() >= limit || Contains(out, o.collider)) continue;
        if (!OverlapsShape(*o.fixture, shape, reach.xf, reach.near, reach.margin)) continue;
        out.push_back(o.collider);
        if (kept) fill->colliders.push_back(o.collider);
    }
    // Cut short by the limit, the static shapes beyond it went unmeasured.
    if (fill && out.size() >= limit) fill->revision = 0;
}

// An overlap answered from its static part and the moving colliders on its layers: when it meets
// at most one collider, or when the caller takes them in any order; false otherwise.
bool OverlapFromPart(PhysicsWorld2D& world, const StaticPart& part, const b2Shape& shape,
                     const PhysicsQueries2D::Filter& filter, size_t limit, bool anyOrder,
                     std::vector<Collider2D*>& out) {
    const std::vector<Collider2D*>* moving = world.MovingOn(filter.layerMask, FEW_MOVING);
    if (!moving || (!anyOrder && part.colliders.size() > 1)) return false;
    const OverlapReach& reach = part.overlap;
    out.assign(part.colliders.begin(),
               part.colliders.begin() + static_cast<std::ptrdiff_t>(std::min(limit, part.colliders.size())));
    for (Collider2D* c : *moving) {
        if (out.size() >= limit) break;
        if (!Passes(c, filter)) continue;
        for (const b2Fixture* f : PhysicsQueries2D::ShapesOf(*c)) {
            const Nearness nearness = NearnessOf(*f, reach.box, reach.near);
            if (nearness == Nearness::Unsure) return false;
            if (nearness == Nearness::Apart || !OverlapsShape(*f, shape, reach.xf, reach.near, reach.margin)) continue;
            if (!anyOrder && !out.empty()) return false;
            out.push_back(c);
            break;
        }
    }
    return true;
}

}  // namespace

void PhysicsQueries2D::Ray(PhysicsWorld2D& world, Vector2 origin, Vector2 direction, float distance,
                           const Filter& filter, size_t limit, std::vector<RaycastHit2D>& out) {
    out.clear();
    if (limit == 0 || direction.sqrMagnitude() < 1e-12f) return;
    Vector2 d = direction.normalized();
    float length = Length(distance);
    static std::vector<Collider2D*> inside;
    static std::vector<Candidate> candidates;
    inside.clear();
    candidates.clear();
    if (length > 0.0f) {
        const b2BroadPhase& broadPhase = world.world().GetContactManager().m_broadPhase;
        RayWalk walk(broadPhase, filter, ToB2(origin), limit == 1, filter.startInColliders && limit == 1, length,
                     inside, candidates);
        b2RayCastInput input{ToB2(origin), ToB2(origin + d * length), 1.0f};
        broadPhase.RayCast(&walk, input);
        // The nearest hit belonged to a collider found later to hold the origin: it does not
        // count, and hits it hid were cut off. Rare; search again in two passes.
        bool hiddenHits = limit == 1 && !candidates.empty() && Contains(inside, candidates.front().collider) &&
                          !(filter.startInColliders && !inside.empty());
        if (hiddenHits) {
            inside.clear();
            candidates.clear();
            CollidersContaining(world.world(), origin, filter, inside);
            RayGather gather(filter, inside, true, length, candidates);
            world.world().RayCast(&gather, ToB2(origin), ToB2(origin + d * length));
        }
    } else {
        CollidersContaining(world.world(), origin, filter, inside);
    }
    if (length > REFINE_LENGTH) RefineFarHits(candidates, origin, d);
    Finish(inside, candidates, origin, d, length, filter, limit, true, out);
}

RaycastHit2D PhysicsQueries2D::RayAmong(PhysicsWorld2D& world, std::span<Collider2D* const> colliders, Vector2 origin,
                                        Vector2 direction, float distance, const Filter& filter,
                                        std::vector<RaycastHit2D>& scratch) {
    static std::vector<ColliderLayerIndex2D::Shape> shapes;
    shapes.clear();
    for (Collider2D* c : colliders) {
        for (b2Fixture* f : c->m_fixtures) {
            const b2Shape& shape = *f->GetShape();
            for (int32 child = 0; child < shape.GetChildCount(); ++child)
                shapes.push_back({c, f, child, shape.GetType() == b2Shape::e_polygon});
        }
    }
    return FirstHitAmong(world, shapes, origin, direction, distance, filter, scratch);
}

void PhysicsQueries2D::RayOnLayers(PhysicsWorld2D& world, std::span<const Ray2D> rays, const Filter& filter,
                                   std::span<RaycastHit2D> hits, std::vector<RaycastHit2D>& scratch) {
    const std::vector<ColliderLayerIndex2D::Shape>& shapes = world.ShapesOn(filter.layerMask);
    const size_t count = std::min(rays.size(), hits.size());
    for (size_t i = 0; i < count; ++i)
        hits[i] = FirstHitAmong(world, shapes, rays[i].origin, rays[i].direction, rays[i].distance, filter, scratch);
}

void PhysicsQueries2D::AnyHits(PhysicsWorld2D& world, std::span<const Ray2D> rays, const Filter& filter,
                               std::span<bool> hits) {
    const size_t count = std::min(rays.size(), hits.size());
    std::fill_n(hits.begin(), count, false);
    // Few rays a call: room for them on the stack, more in a list kept between calls.
    constexpr size_t ON_STACK = 8;
    std::array<ProbeRay, ON_STACK> local;
    static std::vector<ProbeRay> kept;
    std::span<ProbeRay> probes(local.data(), std::min(count, ON_STACK));
    if (count > ON_STACK) {
        kept.resize(count);
        probes = std::span<ProbeRay>(kept.data(), count);
    }
    b2AABB all{b2Vec2(0.0f, 0.0f), b2Vec2(0.0f, 0.0f)};
    size_t open = 0;
    for (size_t i = 0; i < count; ++i) {
        const Ray2D& ray = rays[i];
        ProbeRay& probe = probes[i];
        probe = {};
        if (ray.direction.sqrMagnitude() < 1e-12f) continue;
        // As Ray measures it, so both decide alike.
        const float length = Length(ray.distance);
        probe.valid = true;
        probe.cast = length > 0.0f;
        probe.p1 = ToB2(ray.origin);
        probe.p2 = probe.cast ? ToB2(ray.origin + ray.direction.normalized() * length) : probe.p1;
        probe.box.lowerBound = b2Min(probe.p1, probe.p2) - b2Vec2(TOUCH, TOUCH);
        probe.box.upperBound = b2Max(probe.p1, probe.p2) + b2Vec2(TOUCH, TOUCH);
        if (open++ == 0)
            all = probe.box;
        else
            all.Combine(probe.box);
    }
    if (open == 0) return;
    AnyHitWalk walk(filter, probes, hits.first(count), open);
    // The split search: the static shapes from their own tree, then the few moving colliders
    // on the layers of the mask; the shapes on its other layers (the crowd among them) are
    // never met.
    if (const std::vector<Collider2D*>* moving = world.MovingOn(filter.layerMask, FEW_MOVING)) {
        world.staticShapes().Query(
            world.world(), all, [&walk](const StaticShapeTree2D::Entry& entry, const b2AABB& box) {
                return walk.Consider(*entry.fixture, entry.child, box,
                                     [&entry] { return PhysicsWorld2D::ColliderOf(entry.fixture); });
            });
        for (Collider2D* c : *moving) {
            for (const b2Fixture* f : c->m_fixtures) {
                for (int32 child = 0; child < f->GetShape()->GetChildCount() && !walk.done(); ++child) {
                    // The box Box2D's broad phase grew its own from: it holds the shape.
                    const b2AABB& box = f->GetAABB(child);
                    if (b2TestOverlap(box, all)) walk.Consider(*f, child, box, [c] { return c; });
                }
            }
        }
        return;
    }
    const b2BroadPhase& broadPhase = world.world().GetContactManager().m_broadPhase;
    BroadPhaseWalk broad{broadPhase, walk};
    broadPhase.Query(&broad, all);
}

void PhysicsQueries2D::Cast(PhysicsWorld2D& world, const b2Shape& shape, Vector2 origin, float angle, Vector2 direction,
                            float distance, const Filter& filter, size_t limit, std::vector<RaycastHit2D>& out) {
    out.clear();
    if (limit == 0) return;
    // Kept between calls (queries run no game code, so none runs inside another).
    static std::vector<Collider2D*> inside;
    static std::vector<Candidate> candidates;
    const QueryKey key(true, shape, origin, angle, direction, distance, filter, limit);
    StaticShapeTree2D& statics = world.staticShapes();
    const StaticParts::Lookup kept = key.usable() ? Kept().Find(statics, key, filter) : StaticParts::Lookup{};
    if (const StaticPart* part = kept.part) {
        if (CastFromPart(world, *part, shape, origin, filter, limit, inside, candidates, out)) {
            ++s_keptAnswers;
            return;
        }
        out.clear();
        CastWalk(world, shape, part->cast, filter, nullptr, inside, candidates);
        return Finish(inside, candidates, origin, part->cast.d, part->cast.length, filter, limit, false, out);
    }
    const CastReach reach = CastReachOf(shape, origin, angle, direction, distance);
    // What the static shapes give is kept for the next time the same cast is asked.
    StaticPart* fill = kept.keep ? &Kept().Take(key, statics.Revision(world.world())) : nullptr;
    CastWalk(world, shape, reach, filter, fill, inside, candidates);
    if (fill) {
        fill->cast = reach;
        fill->answerKept = InAnyOrder(fill->colliders, fill->candidates, filter);
        if (fill->answerKept) {
            std::vector<Candidate> sorted = fill->candidates;
            Finish(fill->colliders, sorted, origin, reach.d, reach.length, filter, limit, false, fill->answer);
        }
    }
    Finish(inside, candidates, origin, reach.d, reach.length, filter, limit, false, out);
}

void PhysicsQueries2D::Overlap(PhysicsWorld2D& world, const b2Shape* shape, Vector2 point, float angle,
                               const Filter& filter, size_t limit, std::vector<Collider2D*>& out, bool anyOrder) {
    out.clear();
    if (limit == 0) return;
    if (!shape) {
        CollidersContaining(world.world(), point, filter, out);
        if (out.size() > limit) out.resize(limit);
        return;
    }
    const QueryKey key(false, *shape, point, angle, {}, 0.0f, filter, limit);
    StaticShapeTree2D& statics = world.staticShapes();
    const StaticParts::Lookup kept = key.usable() ? Kept().Find(statics, key, filter) : StaticParts::Lookup{};
    if (const StaticPart* part = kept.part) {
        if (OverlapFromPart(world, *part, *shape, filter, limit, anyOrder, out))
            ++s_keptAnswers;
        else
            OverlapWalk(world, *shape, part->overlap, filter, limit, nullptr, out);
        return;
    }
    const OverlapReach reach = OverlapReachOf(*shape, point, angle);
    // What the static shapes give is kept for the next time the same overlap is asked.
    StaticPart* fill = kept.keep ? &Kept().Take(key, statics.Revision(world.world())) : nullptr;
    if (fill) fill->overlap = reach;
    OverlapWalk(world, *shape, reach, filter, limit, fill, out);
}

uint64_t PhysicsQueries2D::keptAnswers() { return s_keptAnswers; }

void PhysicsQueries2D::ForgetKept() { Kept().Forget(); }

std::span<b2Fixture* const> PhysicsQueries2D::ShapesOf(const Collider2D& collider) { return collider.m_fixtures; }

void PhysicsQueries2D::OverlapCollider(PhysicsWorld2D& world, const Collider2D& collider, const ContactFilter2D& filter,
                                       std::vector<Collider2D*>& out) {
    Filter any{0xFFFFFFFFu, true, true};
    for (const b2Fixture* mine : collider.m_fixtures) {
        std::vector<b2Fixture*> fixtures;
        Gather gather(any, fixtures);
        world.world().QueryAABB(&gather, mine->GetAABB(0));
        for (b2Fixture* f : fixtures) {
            Collider2D* c = PhysicsWorld2D::ColliderOf(f);
            if (c == &collider || (collider.m_attached && c->m_attached == collider.m_attached)) continue;
            if (!filter.Accepts(c->gameObject().layer, c->isTrigger())) continue;
            if (std::find(out.begin(), out.end(), c) != out.end()) continue;
            bool touching = false;
            for (int32 a = 0; a < mine->GetShape()->GetChildCount() && !touching; ++a) {
                for (int32 b = 0; b < f->GetShape()->GetChildCount() && !touching; ++b) {
                    touching = Measure(*mine->GetShape(), a, mine->GetBody()->GetTransform(), *f->GetShape(), b,
                                       f->GetBody()->GetTransform())
                                   .distance <= TOUCH;
                }
            }
            if (touching) out.push_back(c);
        }
    }
}

}  // namespace engine
