#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Ray2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

/// When the physics world steps: after FixedUpdate at the fixed rate (the default), once per
/// rendered frame after Update with that frame's game time, or only on Physics2D::Simulate.
enum class SimulationMode2D { FixedUpdate = 0, Update = 1, Script = 2 };

/// The 2D physics facade: world settings, queries and collision switches. Units are world
/// units (1 unit = 1 m), angles degrees.
///
/// Setting up: call Install() once after Engine::Boot, then LoadLayerConfig with
/// content/config/layers.json (the world also installs itself when the first physics component
/// wakes). Engine::Shutdown tears the world down and puts every setting here, the layer
/// collision matrix and the ignored pairs back to their defaults.
///
/// Contacts: a pair of colliders touches while their shapes overlap (trigger) or collide
/// (solid), the layer collision matrix allows it and the pair is not ignored. Box2D needs a
/// dynamic body in every contact; as an exception, a kinematic body made only of triggers also
/// touches static and kinematic colliders. Static-static and kinematic-static solid pairs never
/// touch. Callbacks go to the components of each collider's own object (a child collider
/// reports on the child, not on the parent that holds the Rigidbody2D): OnTriggerEnter2D /
/// Stay2D / Exit2D for pairs with a trigger, OnCollisionEnter2D / Stay2D / Exit2D for solid
/// pairs. Enter comes once when touching begins, Stay every later step while it lasts, Exit
/// once when it ends, also when a collider is disabled, its object deactivated or destroyed,
/// its body's simulation switched off, or the pair's collision switched off.
///
/// Queries: a query that starts inside a collider (a ray whose origin lies in a shape, or a
/// cast or overlap shape that overlaps it at the start) reports that collider at distance 0
/// with the normal against the direction when queriesStartInColliders is on (the default),
/// and ignores that collider altogether when it is off. Hits are one per collider, nearest
/// first. Unbounded casts stop at 100000 units.
class Physics2D {
public:
    /// Every layer.
    static constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;
    /// The layer "Ignore Raycast" (2).
    static constexpr uint32_t IGNORE_RAYCAST_LAYER = 1u << 2;
    /// Every layer but "Ignore Raycast": the default mask of queries.
    static constexpr uint32_t DEFAULT_RAYCAST_LAYERS = ~IGNORE_RAYCAST_LAYER;
    static constexpr float INFINITE_DISTANCE = __builtin_huge_valf();

    /// World gravity in units/s^2, read at every step.
    static inline Vector2 gravity{0.0f, -9.81f};
    /// Whether queries report the colliders they start in (see above).
    static inline bool queriesStartInColliders = true;
    /// Whether queries see trigger colliders.
    static inline bool queriesHitTriggers = true;
    /// Sync moved Transforms into the world before every query (off: only before each step).
    static inline bool autoSyncTransforms = false;
    /// When the world steps.
    static inline SimulationMode2D simulationMode = SimulationMode2D::FixedUpdate;

    /// Registers the physics components and installs the physics world into the running engine
    /// (once per boot; later calls do nothing). Call it right after Engine::Boot, before
    /// templates with physics components load: the automatic install on first use may happen
    /// inside another module's turn of the frame loop.
    static void Install();
    /// True while a physics world is installed in the running engine.
    static bool IsInstalled();
    /// Registers the physics components with the ComponentRegistry (for templates).
    static void RegisterComponents();
    /// Settings back to their defaults.
    static void ResetSettings();
    /// Steps the world by `seconds` now and delivers its callbacks (for SimulationMode2D::
    /// Script). False when there is no world or when called from a contact callback.
    static bool Simulate(float seconds);
    /// Pushes moved Transforms into the physics world now.
    static void SyncTransforms();

    /// Switches collisions between two colliders off (ignore) or back on. A touching pair
    /// ends with exit callbacks at the next step.
    static void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);
    /// Switches collisions between two layers off or on (see LayerCollisionMatrix).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static uint32_t GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, uint32_t mask);
    /// Loads layer names and the collision matrix (content/config/layers.json).
    static bool LoadLayerConfig(const std::string& path);

    /// The first collider along a ray from `origin` in `direction` (need not be unit length)
    /// within `distance`, on the layers of `layerMask`.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = INFINITE_DISTANCE,
                                uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// Raycast's hit when only `colliders` are looked at: the same hit, measured the same way,
    /// when the list holds every collider on the layers of `layerMask` (CollidersOnLayers),
    /// found without searching the whole world.
    static RaycastHit2D RaycastAmong(std::span<Collider2D* const> colliders, Vector2 origin, Vector2 direction,
                                     float distance = INFINITE_DISTANCE, uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// Raycast's hit, found among the colliders on the layers of `layerMask` alone instead of
    /// searching the whole world: the same hit, measured the same way, except that an object
    /// moved onto those layers is seen from the next physics step on. For long rays against a
    /// few colliders kept on their own layer (a camera's borders).
    static RaycastHit2D RaycastOnLayers(Vector2 origin, Vector2 direction, float distance = INFINITE_DISTANCE,
                                        uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// RaycastOnLayers for each ray (hits[i] for rays[i]; rays without a slot are not cast).
    static void RaycastOnLayers(std::span<const Ray2D> rays, std::span<RaycastHit2D> hits,
                                uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// For checks: when set, sees every answer of RaycastOnLayers with the ray it answered.
    using LayerRayWatch = void (*)(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask,
                                   const RaycastHit2D& hit);
    static inline LayerRayWatch layerRayWatch = nullptr;
    /// Fills `out` (cleared first) with the colliders of the world on the layers of `layerMask`
    /// (as RaycastOnLayers sees them: an object moved onto them is seen from the next step on).
    static void CollidersOnLayers(uint32_t layerMask, std::vector<Collider2D*>& out);
    /// Every collider along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = INFINITE_DISTANCE,
                                                uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// RaycastAll into a caller's buffer: fills the first slots, empties the rest, returns the
    /// number of hits.
    static int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                               float distance = INFINITE_DISTANCE, uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// For each ray, whether Raycast along it would hit a collider on the layers of
    /// `layerMask` (hits[i] for rays[i]; rays without a slot are not tested). The rays are
    /// answered together by one search of the world and no hit is measured: meant for a few
    /// short probes near each other, every step.
    static void RaycastTest(std::span<const Ray2D> rays, std::span<bool> hits,
                            uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// The first collider on the segment from start to end.
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);

    /// Sweeps a box of `size` turned by `angle` degrees from `origin` along `direction`.
    static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                float distance = INFINITE_DISTANCE, uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    static std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance = INFINITE_DISTANCE,
                                                uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    static int BoxCastNonAlloc(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                               std::span<RaycastHit2D> results, float distance = INFINITE_DISTANCE,
                               uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// Sweeps a circle of `radius` from `origin` along `direction`.
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = INFINITE_DISTANCE,
                                   uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance = INFINITE_DISTANCE,
                                                   uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    static int CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
                                  float distance = INFINITE_DISTANCE, uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);

    /// A collider containing the point, or nullptr.
    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// A collider overlapping (or touching) the circle, or nullptr.
    static Collider2D* OverlapCircle(Vector2 point, float radius, uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// OverlapCircleAll into a caller's buffer: fills the first slots, empties the rest (so a
    /// loop over the whole buffer never sees colliders of an earlier query), returns the count.
    static int OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Ref<Collider2D>> results,
                                     uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// A collider overlapping (or touching) the box of `size` turned by `angle` degrees.
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle,
                                  uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    static int OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle, std::span<Ref<Collider2D>> results,
                                  uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
};

}  // namespace engine
