#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/physics/ColliderLayerIndex2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/Ray2D.h"
#include "engine/physics/RaycastHit2D.h"

class b2Shape;

namespace engine {

class Collider2D;
class PhysicsWorld2D;

/// The world queries behind Physics2D: rays, shape casts and overlaps over Box2D's broad
/// phase, measured on the true shapes (without Box2D's thin skin around polygons).
class PhysicsQueries2D {
public:
    /// Which colliders a query sees.
    struct Filter {
        uint32_t layerMask = 0xFFFFFFFFu;
        bool hitTriggers = true;
        /// Report colliders the query starts in (at distance 0) instead of skipping them.
        bool startInColliders = true;
    };

    /// Longest distance a cast travels; unbounded casts stop here.
    static constexpr float MAX_DISTANCE = 100000.0f;

    /// Hits along a ray, nearest first, at most `limit` (one per collider). Replaces `out`.
    static void Ray(PhysicsWorld2D& world, Vector2 origin, Vector2 direction, float distance, const Filter& filter,
                    size_t limit, std::vector<RaycastHit2D>& out);
    /// The first hit of Ray when only `colliders` are looked at: when the list holds every
    /// collider the filter lets through, the same hit as Ray with limit 1, measured the same
    /// way, without walking the broad phase (cheap for a long ray against a few colliders on
    /// their own layer). A ray that starts in a listed collider, touches one at its origin or
    /// meets two at the same distance is left to Ray over the listed colliders' world.
    /// `scratch` is overwritten.
    static RaycastHit2D RayAmong(PhysicsWorld2D& world, std::span<Collider2D* const> colliders, Vector2 origin,
                                 Vector2 direction, float distance, const Filter& filter,
                                 std::vector<RaycastHit2D>& scratch);
    /// RayAmong for each ray (hits[i] for rays[i], as far as both go), over the shapes of the
    /// colliders the world has filed on the filter's layers (PhysicsWorld2D::layers): Ray's
    /// first hit, as long as no object moved onto those layers since the last step.
    static void RayOnLayers(PhysicsWorld2D& world, std::span<const Ray2D> rays, const Filter& filter,
                            std::span<RaycastHit2D> hits, std::vector<RaycastHit2D>& scratch);
    /// For each ray, whether Ray would find a hit along it (hits[i] for rays[i]), answered by
    /// one search of the broad phase over the box around all of them and without measuring
    /// any hit: meant for a few short rays near each other (a walker's probes). `hits` has
    /// at least as many slots as there are rays.
    static void AnyHits(PhysicsWorld2D& world, std::span<const Ray2D> rays, const Filter& filter, std::span<bool> hits);
    /// Hits of `shape` (centred on the origin in its own frame, turned by `angle` radians)
    /// swept from `origin` along `direction`, nearest first, at most `limit`. Replaces `out`.
    static void Cast(PhysicsWorld2D& world, const b2Shape& shape, Vector2 origin, float angle, Vector2 direction,
                     float distance, const Filter& filter, size_t limit, std::vector<RaycastHit2D>& out);
    /// Colliders containing `point` (shape == nullptr) or overlapping `shape` placed at
    /// `point` and turned by `angle`, at most `limit`. Replaces `out`.
    static void Overlap(PhysicsWorld2D& world, const b2Shape* shape, Vector2 point, float angle, const Filter& filter,
                        size_t limit, std::vector<Collider2D*>& out);
    /// Colliders overlapping `collider` (other than those on its own body), filtered. Appends.
    static void OverlapCollider(PhysicsWorld2D& world, const Collider2D& collider, const ContactFilter2D& filter,
                                std::vector<Collider2D*>& out);
};

}  // namespace engine
