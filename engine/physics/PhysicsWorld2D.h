#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/physics/ColliderLayerIndex2D.h"
#include "engine/physics/ContactDispatcher2D.h"
#include "engine/physics/ShapeBuilder2D.h"
#include "engine/physics/StaticShapeTree2D.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class Effector2D;
class HingeJoint2D;
class PlatformEffector2D;
class Rigidbody2D;
class Transform;

/// The 2D physics world as an engine module: owns the Box2D world and keeps it in step with
/// the game objects. Reached through Physics2D and the physics components; game code does not
/// use it directly.
///
/// Each physics step (after FixedUpdate, or once per frame in SimulationMode2D::Update):
/// moved Transforms are synced into their bodies, effectors push, Box2D steps, the bodies'
/// poses are written back into their Transforms, then the contact callbacks are delivered.
///
/// The world installs itself into the running engine when the first physics component wakes
/// (or on Physics2D::Install) and is torn down when the engine shuts down, so every
/// Engine::Boot starts with an empty world and default settings.
class PhysicsWorld2D final : public EngineModule, private b2ContactFilter, private b2DestructionListener {
public:
    PhysicsWorld2D();
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    /// The world of the running engine, or nullptr when physics is not installed.
    static PhysicsWorld2D* Active();
    /// Installs the world into the running engine if needed; nullptr when no engine runs.
    static PhysicsWorld2D* Ensure();
    /// The collider a Box2D fixture belongs to.
    static Collider2D* ColliderOf(const b2Fixture* fixture);

    void FixedStep(float fixedDeltaTime) override;
    void AfterUpdate(float deltaTime, float unscaledDeltaTime) override;
    void SceneUnloading(Scene& scene) override;
    void Shutdown() override;

    /// One physics step of `seconds`; false (nothing done) when called from a contact callback.
    bool Simulate(float seconds);
    /// Pushes moved Transforms into the bodies and shapes now.
    void SyncTransforms();

    void AddCollider(Collider2D& collider);
    /// Takes a collider out; without `quiet` its contacts end with exit callbacks.
    void RemoveCollider(Collider2D& collider, bool quiet);
    /// A collider is being destroyed: drops what the world keeps about it.
    void ForgetCollider(const Collider2D& collider);
    /// The collider's trigger or effector flag changed: its shapes are made anew.
    void RebuildCollider(Collider2D& collider);
    /// The collider's geometry changed: its shapes follow, in place where Box2D allows.
    void ReshapeCollider(Collider2D& collider);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    /// Body type, mass, constraints, sleeping or material changed.
    void RefreshBody(Rigidbody2D& body);
    void AddEffector(Effector2D& effector);
    void RemoveEffector(Effector2D& effector);
    void AddJoint(HingeJoint2D& joint);
    void RemoveJoint(HingeJoint2D& joint);
    /// Makes the joint again (anchors or bodies changed).
    void RebuildJoint(HingeJoint2D& joint);
    /// The body was put somewhere else (teleported) outside a step.
    void BodyMoved(b2Body& body) {
        if (body.GetType() == b2_staticBody) m_statics.Touch(body);
    }

    /// The shapes on static bodies, in a tree of their own (brought up to date as it is searched).
    StaticShapeTree2D& staticShapes() { return m_statics; }
    /// The colliders with shapes in the broad phase on a body that is not static and whose
    /// object is on a layer of `mask`, when there are at most `limit` of them; nullptr when
    /// there are more. The list is good until the world or a layer changes.
    const std::vector<Collider2D*>* MovingOn(uint32_t mask, size_t limit);

    void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore);
    bool IsIgnored(const Collider2D& a, const Collider2D& b) const;
    /// The enabled one-way platform effector acting through this collider, or nullptr.
    const PlatformEffector2D* PlatformFor(const Collider2D& collider) const;

    b2World& world() { return *m_world; }
    const b2World& world() const { return *m_world; }
    ContactDispatcher2D& contacts() { return m_contacts; }
    const ContactDispatcher2D& contacts() const { return m_contacts; }
    /// Number of physics steps taken since the world was installed.
    uint64_t stepCount() const { return m_stepCount; }
    /// Box2D shapes made so far: a collider's shapes are made when it joins and when its
    /// trigger flag changes or a change cannot be made in place (for tests and benchmarks).
    uint64_t shapesMade() const { return m_shapesMade; }
    /// The registered colliders by layer (a layer changed between steps is seen at the next step).
    const ColliderLayerIndex2D& layers() const { return m_layers; }
    /// The shapes of the colliders filed on the layers of `mask` (see layers()), made again only
    /// when those colliders or their shapes change. Good until the world changes.
    const std::vector<ColliderLayerIndex2D::Shape>& ShapesOn(uint32_t mask);
    /// Registered colliders, in the order they joined.
    const std::vector<Collider2D*>& colliders() const { return m_colliders; }
    /// Registered components (for tests and tools).
    size_t bodyCount() const { return m_bodies.size(); }
    size_t colliderCount() const { return m_colliders.size(); }

private:
    struct Pose {
        float x = 0.0f, y = 0.0f, angle = 0.0f;  // angle in radians
        bool valid = true;                       // false when the Transform held NaN or infinity
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    void Install();
    void Teardown();
    static Pose PoseOf(const Transform& t);
    Rigidbody2D* AttachTarget(const Collider2D& collider) const;
    /// AttachTarget, answered from the collider's last look-up while nothing it depends on changed.
    Rigidbody2D* CachedAttachTarget(Collider2D& collider) const;
    void Attach(Collider2D& collider, Rigidbody2D* target);
    /// The body's shapes, type or enabled flag changed: the static tree and the census of
    /// moving colliders look again.
    void ShapesChanged(b2Body& body);
    /// A body is about to be destroyed.
    void ForgetBody(b2Body& body);
    /// Box2D looks for new shape pairs of the body at the next step (see the .cpp).
    void SearchPairsNextStep(b2Body& body);
    /// Sorts the moving colliders by layer (MovingOn).
    void CountMoving();
    /// No moving collider's object changed layer since they were sorted.
    bool MovingLayersHold() const;
    /// Moves the body to its Transform when the two have drifted apart.
    void FollowTransform(Rigidbody2D& rb);
    void BuildFixtures(Collider2D& collider);
    /// Wakes the sleeping bodies whose shapes' boxes overlap the collider's new shapes.
    void WakeSleepersTouching(const Collider2D& collider);
    /// Gives the collider's shapes the geometry they have with `relative`: nothing to do when
    /// it is the same, in place when Box2D allows, else new shapes.
    void Reshape(Collider2D& collider, b2Body& body, const ShapeBuilder2D::Affine& relative);
    void DestroyFixtures(Collider2D& collider);
    /// Files the collider under its object's layer when that is not where it was filed.
    void Refile(Collider2D& collider, int layer);
    ShapeBuilder2D::Affine RelativeAffine(const Collider2D& collider, const b2Body& body) const;
    void CreateBody(Rigidbody2D& rb);
    void UpdateBodyType(Rigidbody2D& rb);
    void UpdateMass(Rigidbody2D& rb);
    void UpdateConstraint(Rigidbody2D& rb);
    void DestroyConstraint(Rigidbody2D& rb);
    void ApplyMaterial(Rigidbody2D& rb);
    void CreateJoint(HingeJoint2D& joint);
    void DestroyJoint(HingeJoint2D& joint);
    void RefreshFilters();
    void ApplyEffectors(float dt);
    void WriteBack();
    /// Orders m_order children first (deeper in the tree first), keeping the order otherwise.
    void SortDeepestFirst();

    std::unique_ptr<b2World> m_world;
    b2Body* m_ground = nullptr;
    ContactDispatcher2D m_contacts{*this};
    std::vector<Rigidbody2D*> m_bodies;
    std::vector<Collider2D*> m_colliders;
    std::vector<Effector2D*> m_effectors;
    std::vector<HingeJoint2D*> m_joints;
    std::set<std::pair<uint64_t, uint64_t>> m_ignored;
    int m_platformCount = 0;
    uint64_t m_matrixRevision = 0;
    uint64_t m_stepCount = 0;
    bool m_stepping = false;
    std::vector<Transform*> m_synced;
    std::vector<ColliderShape2D> m_shapes;
    std::vector<ShapeBuilder2D::MadeShape> m_made;
    std::vector<Rigidbody2D*> m_order;
    struct Move {
        Rigidbody2D* rb;
        b2Vec2 velocity;
        float angularVelocity;
    };
    // Scratch lists kept between steps, so a step in steady state allocates nothing.
    std::vector<Move> m_moves;
    std::vector<Rigidbody2D*> m_effected;
    std::vector<Collider2D*> m_effectorColliders;
    mutable std::vector<Rigidbody2D*> m_bodyScratch;
    std::vector<int> m_depths;
    std::vector<Rigidbody2D*> m_sorted;
    uint64_t m_bodyRevision = 0;  // bodies registered or gone
    uint64_t m_shapesMade = 0;
    StaticShapeTree2D m_statics;
    // Every registered collider filed under m_filterLayer.
    ColliderLayerIndex2D m_layers;
    // Moving colliders by layer, as they were when counted; good while m_movingCounted holds
    // (no shapes made or gone, no body changed type or switched) and each of their objects'
    // layers (m_movingLayerOf) still reads as it did then (m_movingLayerSeen).
    std::array<std::vector<Collider2D*>, 32> m_moving;
    std::vector<const int*> m_movingLayerOf;
    std::vector<int> m_movingLayerSeen;
    std::vector<Collider2D*> m_movingScratch;
    bool m_movingCounted = false;
};

}  // namespace engine
