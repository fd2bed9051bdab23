/*
 * Forwards the static Physics2D calls to the active PhysicsWorld2D, to PhysicsQueries2D and to
 * LayerCollisionMatrix. Most queries take the same path: build a Box2D shape if one is needed, get
 * the world through QueryWorld, clear an output vector, let PhysicsQueries2D fill it up to a
 * limit, then return the first entry, the whole vector or a copy in the caller's span. Without a
 * world, queries give empty results. Single-result and NonAlloc queries share static scratch
 * vectors, whose contents last only until the next query that uses them, so two threads must not
 * query at once.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsQueries2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// Smallest half size or radius a cast or overlap shape is given.
constexpr float MIN_HALF_SIZE = 1e-4f;

// Reads the settings at the time of the call, so a changed queriesHitTriggers or
// queriesStartInColliders counts from the next query on.
PhysicsQueries2D::Filter FilterFor(uint32_t mask) {
    return {mask, Physics2D::queriesHitTriggers, Physics2D::queriesStartInColliders};
}

// Gives null when no world is installed; a query does not install one. Any sync happens here,
// before the search, so that moved Transforms are seen at their new places.
PhysicsWorld2D* QueryWorld() {
    PhysicsWorld2D* world = PhysicsWorld2D::Active();
    if (world && Physics2D::autoSyncTransforms) world->SyncTransforms();
    return world;
}

// The vector keeps its capacity between queries, so repeated ones seldom need to allocate. Don't
// hold a reference to its contents across another query.
std::vector<RaycastHit2D>& HitScratch() {
    static std::vector<RaycastHit2D> hits;
    return hits;
}

std::vector<Collider2D*>& ColliderScratch() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}

// SetAsBox takes half sizes, so a size of (3, 0) gives 1.5 by 0.0001. The lower limit keeps a flat
// box from becoming a polygon without area, and fabs lets a negative size count as its positive
// one.
b2PolygonShape Box(Vector2 size) {
    b2PolygonShape box;
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, MIN_HALF_SIZE), std::max(std::fabs(size.y) * 0.5f, MIN_HALF_SIZE));
    return box;
}

b2CircleShape Circle(float radius) {
    b2CircleShape circle;
    circle.m_radius = std::max(std::fabs(radius), MIN_HALF_SIZE);
    return circle;
}

// Slots past the last hit are overwritten with empty hits, so results of an earlier query don't
// linger. With 3 hits and 5 slots, 3 are copied, 2 are emptied and 3 is returned.
int CopyHits(const std::vector<RaycastHit2D>& hits, std::span<RaycastHit2D> results) {
    size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    std::fill(results.begin() + static_cast<std::ptrdiff_t>(n), results.end(), RaycastHit2D{});
    return static_cast<int>(n);
}

int CopyColliders(const std::vector<Collider2D*>& found, std::span<Ref<Collider2D>> results) {
    size_t n = std::min(found.size(), results.size());
    for (size_t i = 0; i < n; ++i) results[i] = found[i];
    for (size_t i = n; i < results.size(); ++i) results[i].Reset();
    return static_cast<int>(n);
}

// Hits come nearest first, so the front of `out` is the answer for single-hit callers, which pass
// a limit of 1. Callers wanting more read `out` afterwards and drop the return value.
RaycastHit2D RayQuery(Vector2 origin, Vector2 direction, float distance, uint32_t mask, size_t limit,
                      std::vector<RaycastHit2D>& out) {
    out.clear();
    if (PhysicsWorld2D* world = QueryWorld())
        PhysicsQueries2D::Ray(*world, origin, direction, distance, FilterFor(mask), limit, out);
    return out.empty() ? RaycastHit2D{} : out.front();
}

// Public angles are in degrees and are converted here once, 90 becoming about 1.571 radians;
// callers must not convert them beforehand.
RaycastHit2D CastQuery(const b2Shape& shape, Vector2 origin, float angle, Vector2 direction, float distance,
                       uint32_t mask, size_t limit, std::vector<RaycastHit2D>& out) {
    out.clear();
    if (PhysicsWorld2D* world = QueryWorld()) {
        PhysicsQueries2D::Cast(*world, shape, origin, angle * Mathf::DEG_2_RAD, direction, distance, FilterFor(mask),
                               limit, out);
    }
    return out.empty() ? RaycastHit2D{} : out.front();
}

// A null `shape` asks for a test of the bare point; OverlapPoint and OverlapPointAll rely on this.
Collider2D* OverlapQuery(const b2Shape* shape, Vector2 point, float angle, uint32_t mask, size_t limit,
                         std::vector<Collider2D*>& out) {
    out.clear();
    if (PhysicsWorld2D* world = QueryWorld()) {
        PhysicsQueries2D::Overlap(*world, shape, point, angle * Mathf::DEG_2_RAD, FilterFor(mask), limit, out);
    }
    return out.empty() ? nullptr : out.front();
}

// The largest size_t, used as a hit limit that no result list can reach. It is a count, not a
// layer mask.
constexpr size_t ALL = static_cast<size_t>(-1);

}  // namespace

void Physics2D::Install() {
    RegisterComponents();
    PhysicsWorld2D::Ensure();
}

bool Physics2D::IsInstalled() { return PhysicsWorld2D::Active() != nullptr; }

// A new physics component type needs a line here too, or this call leaves it out of the registry
// that templates depend on.
void Physics2D::RegisterComponents() {
    ComponentRegistry::Register<Rigidbody2D>();
    ComponentRegistry::Register<BoxCollider2D>();
    ComponentRegistry::Register<CircleCollider2D>();
    ComponentRegistry::Register<CapsuleCollider2D>();
    ComponentRegistry::Register<PolygonCollider2D>();
    ComponentRegistry::Register<EdgeCollider2D>();
    ComponentRegistry::Register<PlatformEffector2D>();
    ComponentRegistry::Register<PointEffector2D>();
    ComponentRegistry::Register<AreaEffector2D>();
    ComponentRegistry::Register<BuoyancyEffector2D>();
    ComponentRegistry::Register<HingeJoint2D>();
}

// These values repeat the initialisers in the class, so change both together. The layer matrix and
// ignored collider pairs are not reset here.
void Physics2D::ResetSettings() {
    gravity = {0.0f, -9.81f};
    queriesStartInColliders = true;
    queriesHitTriggers = true;
    autoSyncTransforms = false;
    simulationMode = SimulationMode2D::FixedUpdate;
    layerRayWatch = nullptr;
}

bool Physics2D::Simulate(float seconds) {
    PhysicsWorld2D* world = PhysicsWorld2D::Active();
    return world && world->Simulate(seconds);
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Active()) world->SyncTransforms();
}

// Uses Ensure where the queries use Active, so a pair can be ignored before anything else has
// installed the world. A collider paired with itself is dropped first and installs nothing.
void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    if (&a == &b) return;
    if (PhysicsWorld2D* world = PhysicsWorld2D::Ensure()) world->IgnoreCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
    const PhysicsWorld2D* world = PhysicsWorld2D::Active();
    return world && world->IsIgnored(a, b);
}

// Works without a world, because the matrix is static state of its own; the physics world learns
// of the change through the matrix revision.
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    LayerCollisionMatrix::IgnoreLayerCollision(a, b, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return LayerCollisionMatrix::GetIgnoreLayerCollision(a, b); }
uint32_t Physics2D::GetLayerCollisionMask(int layer) { return LayerCollisionMatrix::GetLayerCollisionMask(layer); }
void Physics2D::SetLayerCollisionMask(int layer, uint32_t mask) {
    LayerCollisionMatrix::SetLayerCollisionMask(layer, mask);
}
bool Physics2D::LoadLayerConfig(const std::string& path) { return LayerCollisionMatrix::LoadFile(path); }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t mask) {
    return RayQuery(origin, direction, distance, mask, 1, HitScratch());
}

RaycastHit2D Physics2D::RaycastAmong(std::span<Collider2D* const> colliders, Vector2 origin, Vector2 direction,
                                     float distance, uint32_t mask) {
    PhysicsWorld2D* world = QueryWorld();
    if (!world) return {};
    return PhysicsQueries2D::RayAmong(*world, colliders, origin, direction, distance, FilterFor(mask), HitScratch());
}

// Wraps the ray and its hit as spans of length one, so a single ray takes the same route as a
// batch and layerRayWatch sees it too.
RaycastHit2D Physics2D::RaycastOnLayers(Vector2 origin, Vector2 direction, float distance, uint32_t mask) {
    const Ray2D ray{origin, direction, distance};
    RaycastHit2D hit;
    RaycastOnLayers({&ray, 1}, {&hit, 1}, mask);
    return hit;
}

void Physics2D::RaycastOnLayers(std::span<const Ray2D> rays, std::span<RaycastHit2D> hits, uint32_t mask) {
    // The shorter span decides: 3 rays with 2 slots cast 2 rays, and the third has nowhere to
    // report.
    const size_t count = std::min(rays.size(), hits.size());
    PhysicsWorld2D* world = QueryWorld();
    if (!world) {
        std::fill_n(hits.begin(), count, RaycastHit2D{});
        return;
    }
    PhysicsQueries2D::RayOnLayers(*world, rays.first(count), FilterFor(mask), hits, HitScratch());
    // The watch runs after the whole batch has been answered, and not at all when there is no
    // world.
    if (!layerRayWatch) return;
    for (size_t i = 0; i < count; ++i)
        layerRayWatch(rays[i].origin, rays[i].direction, rays[i].distance, mask, hits[i]);
}

void Physics2D::CollidersOnLayers(uint32_t mask, std::vector<Collider2D*>& out) {
    out.clear();
    const PhysicsWorld2D* world = PhysicsWorld2D::Active();
    if (!world) return;
    // Each round takes the lowest set bit and then clears it. For 0x300 that is layer 8, then
    // 0x200 for layer 9, then 0, which ends the loop. Colliders are therefore grouped by rising
    // layer number.
    for (uint32_t bits = mask; bits; bits &= bits - 1) {
        const std::vector<Collider2D*>& on = world->layers().On(std::countr_zero(bits));
        out.insert(out.end(), on.begin(), on.end());
    }
}

// Collects into a vector of its own rather than the scratch, since the result goes to the caller
// and must outlive later queries.
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t mask) {
    std::vector<RaycastHit2D> hits;
    RayQuery(origin, direction, distance, mask, ALL, hits);
    return hits;
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                               uint32_t mask) {
    // The slot count is the limit, so the search is not asked for more hits than the buffer can
    // hold.
    RayQuery(origin, direction, distance, mask, results.size(), HitScratch());
    return CopyHits(HitScratch(), results);
}

void Physics2D::RaycastTest(std::span<const Ray2D> rays, std::span<bool> hits, uint32_t mask) {
    // Clearing the whole span first makes every answer false when there is no world, and covers
    // slots that have no ray.
    std::fill(hits.begin(), hits.end(), false);
    if (PhysicsWorld2D* world = QueryWorld()) PhysicsQueries2D::AnyHits(*world, rays, FilterFor(mask), hits);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, uint32_t mask) {
    // The direction need not be unit length, so the difference serves as it is and its length
    // bounds the ray. From (1, 1) to (4, 5) the direction is (3, 4) and the distance 5.
    return Raycast(start, end - start, (end - start).magnitude(), mask);
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                uint32_t mask) {
    // The temporary box lives until the full call ends, long enough for CastQuery, which takes it
    // by reference.
    return CastQuery(Box(size), origin, angle, direction, distance, mask, 1, HitScratch());
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance, uint32_t mask) {
    std::vector<RaycastHit2D> hits;
    CastQuery(Box(size), origin, angle, direction, distance, mask, ALL, hits);
    return hits;
}

int Physics2D::BoxCastNonAlloc(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                               std::span<RaycastHit2D> results, float distance, uint32_t mask) {
    CastQuery(Box(size), origin, angle, direction, distance, mask, results.size(), HitScratch());
    return CopyHits(HitScratch(), results);
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, uint32_t mask) {
    // Turning a circle about its centre changes nothing, so the circle queries pass an angle of 0.
    return CastQuery(Circle(radius), origin, 0.0f, direction, distance, mask, 1, HitScratch());
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                   uint32_t mask) {
    std::vector<RaycastHit2D> hits;
    CastQuery(Circle(radius), origin, 0.0f, direction, distance, mask, ALL, hits);
    return hits;
}

int Physics2D::CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
                                  float distance, uint32_t mask) {
    CastQuery(Circle(radius), origin, 0.0f, direction, distance, mask, results.size(), HitScratch());
    return CopyHits(HitScratch(), results);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t mask) {
    return OverlapQuery(nullptr, point, 0.0f, mask, 1, ColliderScratch());
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t mask) {
    std::vector<Collider2D*> found;
    OverlapQuery(nullptr, point, 0.0f, mask, ALL, found);
    return found;
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, uint32_t mask) {
    // Held in a named local because OverlapQuery takes the shape by pointer, where null would mean
    // a point test.
    b2CircleShape circle = Circle(radius);
    return OverlapQuery(&circle, point, 0.0f, mask, 1, ColliderScratch());
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, uint32_t mask) {
    b2CircleShape circle = Circle(radius);
    std::vector<Collider2D*> found;
    OverlapQuery(&circle, point, 0.0f, mask, ALL, found);
    return found;
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Ref<Collider2D>> results, uint32_t mask) {
    b2CircleShape circle = Circle(radius);
    OverlapQuery(&circle, point, 0.0f, mask, results.size(), ColliderScratch());
    // Must directly follow the query above: another overlap query in between would replace the
    // scratch contents being copied.
    return CopyColliders(ColliderScratch(), results);
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, uint32_t mask) {
    b2PolygonShape box = Box(size);
    return OverlapQuery(&box, point, angle, mask, 1, ColliderScratch());
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, uint32_t mask) {
    b2PolygonShape box = Box(size);
    std::vector<Collider2D*> found;
    OverlapQuery(&box, point, angle, mask, ALL, found);
    return found;
}

int Physics2D::OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle, std::span<Ref<Collider2D>> results,
                                  uint32_t mask) {
    b2PolygonShape box = Box(size);
    // Box and angle go in separately: the box is built unturned around its own origin, and
    // OverlapQuery passes on the position and the converted angle.
    OverlapQuery(&box, point, angle, mask, results.size(), ColliderScratch());
    return CopyColliders(ColliderScratch(), results);
}

}  // namespace engine
