/*
 * Runs the one Box2D world behind the registered bodies, colliders, effectors and hinges. In
 * Simulate, moved Transforms and changed layers are carried into Box2D, effectors push, the world
 * steps, the new poses go back to the Transforms, and only then are contacts dispatched. The
 * Transforms' hasChanged flag is the signal between the two sides: set means the scene moved
 * something that Box2D has yet to follow. Shapes are rebuilt through Attach, and its callers then
 * run RefreshBody, because body type, mass and constraints depend on the shapes. The components
 * hold raw Box2D pointers, which have to be cleared whenever the object behind them is destroyed.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
// Poses closer than this count as unchanged (transform round trips lose a little).
constexpr float POSE_TOLERANCE = 1e-5f;
// Compared with the collider-to-body map, which goes through more float arithmetic than a pose
// does (three transformed points, then a rotation), and ten times looser than POSE_TOLERANCE.
constexpr float SHAPE_TOLERANCE = 1e-4f;

// The object is built on the first call and outlives each installation: Install and Teardown fill
// and empty this same instance, and g_installed tells which state it is in.
PhysicsWorld2D& Instance() {
    static PhysicsWorld2D world;
    return world;
}

// True from Install to Teardown. While it is false, Active gives null and Teardown returns at
// once, so a second Teardown does nothing.
bool g_installed = false;

// Index in the high half, generation in the low half: index 3 with generation 2 gives
// 0x0000000300000002. Two objects that had the same index at different times therefore get
// different keys.
uint64_t Packed(ObjectId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }

// Box2D only updates a contact when one of its two bodies is awake: a shape made on a static or
// sleeping body over a sleeping one (a trigger switched on around a player at rest, a coin
// dropped onto him) would not touch it until something else woke it. The sleepers under the
// new shape are woken instead.
class WakeSleepersUnder final : public b2QueryCallback {
public:
    explicit WakeSleepersUnder(const b2Body& maker) : m_maker(maker) {}
    bool ReportFixture(b2Fixture* fixture) override {
        b2Body* body = fixture->GetBody();
        // The search goes by bounding boxes, so a sleeper that is merely close may wake too; it
        // can fall asleep again. Static bodies have no sleep to be woken from.
        if (body != &m_maker && body->GetType() != b2_staticBody && !body->IsAwake()) body->SetAwake(true);
        return true;
    }

private:
    const b2Body& m_maker;
};

// The smaller id goes first, so both orders of a pair give one key: ids packed as 7 and 5 give {5,
// 7} whichever collider is named first.
std::pair<uint64_t, uint64_t> IgnoreKey(const Collider2D& a, const Collider2D& b) {
    uint64_t x = Packed(a.id()), y = Packed(b.id());
    return x < y ? std::pair{x, y} : std::pair{y, x};
}

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

// Counts ancestors: a root gives 0, its child 1. SortDeepestFirst uses it to put children before
// their parents.
int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D() = default;
PhysicsWorld2D::~PhysicsWorld2D() = default;

// Looks without installing, unlike Ensure: callers get null before the first Install and after a
// Teardown.
PhysicsWorld2D* PhysicsWorld2D::Active() { return g_installed ? &Instance() : nullptr; }

PhysicsWorld2D* PhysicsWorld2D::Ensure() {
    if (g_installed) return &Instance();
    // Not while the engine is being torn down (components switching off must not reinstall).
    if (!Engine::IsRunning()) return nullptr;
    Instance().Install();
    return &Instance();
}

Collider2D* PhysicsWorld2D::ColliderOf(const b2Fixture* fixture) {
    // BuildFixtures stores the collider's address as user data, so the fixtures have to be
    // destroyed before their collider goes. The const_cast is there because GetUserData is not a
    // const method.
    return fixture ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer) : nullptr;
}

void PhysicsWorld2D::Install() {
    Physics2D::RegisterComponents();
    m_world = std::make_unique<b2World>(ToB2(Physics2D::gravity));
    m_world->SetContactListener(&m_contacts);
    m_world->SetContactFilter(this);
    m_world->SetDestructionListener(this);
    // A default body definition is static, at the origin and unturned, so this body's local frame
    // is world space. CreateJoint hangs hinges without a connected body on it.
    b2BodyDef ground;
    m_ground = m_world->CreateBody(&ground);
    // Taken now so that the first step does not see the matrix as changed and refilter every
    // collider for nothing.
    m_matrixRevision = LayerCollisionMatrix::revision();
    m_stepCount = 0;
    g_installed = true;
    Engine::AddModule(*this);
}

void PhysicsWorld2D::Shutdown() { Teardown(); }

// Clears the pointers held by the components before the world is freed, since no SayGoodbye call
// will do it. The components may live on: with m_registered false, a later RemoveCollider or
// RemoveBody returns early instead of reaching for a world that is gone.
void PhysicsWorld2D::Teardown() {
    if (!g_installed) return;
    for (Collider2D* c : m_colliders) {
        c->m_fixtures.clear();
        c->m_ownBody = nullptr;
        c->m_attached = nullptr;
        c->m_registered = false;
    }
    for (Rigidbody2D* rb : m_bodies) {
        rb->m_body = nullptr;
        rb->m_constraintJoint = nullptr;
        rb->m_constraintAnchor = nullptr;
        rb->m_colliders.clear();
        rb->m_registered = false;
    }
    for (Effector2D* e : m_effectors) e->m_registered = false;
    for (HingeJoint2D* j : m_joints) {
        j->m_joint = nullptr;
        j->m_registered = false;
    }
    m_contacts.Clear();
    m_colliders.clear();
    m_layers.Clear();
    m_bodies.clear();
    m_effectors.clear();
    m_joints.clear();
    m_ignored.clear();
    m_platformCount = 0;
    m_statics.Clear();
    for (auto& list : m_moving) list.clear();
    m_movingLayerOf.clear();
    m_movingLayerSeen.clear();
    m_movingCounted = false;
    m_world.reset();  // Box2D frees everything without calling back
    m_ground = nullptr;
    g_installed = false;
    Physics2D::ResetSettings();
    LayerCollisionMatrix::Reset();
}

// ---- frame loop -------------------------------------------------------------------------

void PhysicsWorld2D::FixedStep(float dt) {
    // The simulation mode lets either this hook or AfterUpdate step the world. In a mode that is
    // neither of the two, both stay idle and the world moves only when Simulate is called
    // directly.
    if (Physics2D::simulationMode == SimulationMode2D::FixedUpdate) Simulate(dt);
}

void PhysicsWorld2D::AfterUpdate(float dt, float) {
    if (Physics2D::simulationMode == SimulationMode2D::Update && dt > 0.0f) Simulate(dt);
}

void PhysicsWorld2D::SceneUnloading(Scene& scene) {
    if (g_installed) m_contacts.SceneUnloading(scene);
}

bool PhysicsWorld2D::Simulate(float dt) {
    // The comparison is negated so that a NaN dt is refused along with zero and negative ones.
    if (!m_world || !(dt > 0.0f)) return false;
    // m_stepping covers the step itself; delivering() covers Dispatch, which runs after m_stepping
    // has been lowered. Without both, a callback could start a step inside a step, reusing kept
    // lists such as m_moves while the outer step still needs them.
    if (m_stepping || m_contacts.delivering()) {
        Log::Warning("Physics2D: a physics step was asked for from inside a contact callback; ignored");
        return false;
    }
    m_stepping = true;
    SyncTransforms();
    RefreshFilters();
    // CreateJoint gives up quietly while one of the two bodies is missing, and SayGoodbye empties
    // m_joint when a body dies. Trying again at each step makes the hinge as soon as both bodies
    // are there.
    for (size_t i = 0; i < m_joints.size(); ++i) {
        if (!m_joints[i]->m_joint) CreateJoint(*m_joints[i]);
    }
    ApplyEffectors(dt);

    std::vector<Move>& moves = m_moves;
    moves.clear();
    for (Rigidbody2D* rb : m_bodies) {
        b2Body* body = rb->m_body;
        if (!body) continue;
        bool frozenX = HasConstraint(rb->m_constraints, RigidbodyConstraints2D::FreezePositionX);
        bool frozenY = HasConstraint(rb->m_constraints, RigidbodyConstraints2D::FreezePositionY);
        // Speed along a frozen axis, set by code or by an effector since the last step, is dropped
        // before the solver runs. The joint from UpdateConstraint then only has to hold the
        // position.
        if ((frozenX || frozenY) && rb->m_bodyType == RigidbodyType2D::Dynamic) {
            b2Vec2 v = body->GetLinearVelocity();
            body->SetLinearVelocity({frozenX ? 0.0f : v.x, frozenY ? 0.0f : v.y});
        }
        if (!rb->m_movePosition && !rb->m_moveRotation) continue;
        // The body's own velocity is put aside and replaced by the one that covers the requested
        // distance in exactly this step: from x = 2 to x = 3 with dt = 0.02 gives 50 units per
        // second. Going there by velocity, not by teleport, lets Box2D meet contacts on the way.
        moves.push_back({rb, body->GetLinearVelocity(), body->GetAngularVelocity()});
        if (rb->m_movePosition)
            body->SetLinearVelocity(
                ToB2((*rb->m_movePosition - Vector2{body->GetPosition().x, body->GetPosition().y}) / dt));
        if (rb->m_moveRotation)
            body->SetAngularVelocity((*rb->m_moveRotation * Mathf::DEG_2_RAD - body->GetAngle()) / dt);
        // A target equal to the current pose gives zero velocity, and setting that does not wake a
        // sleeping body.
        body->SetAwake(true);
    }

    m_world->SetGravity(ToB2(Physics2D::gravity));
    m_world->Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    ++m_stepCount;

    // Contacts, damping and Box2D's own speed limits can leave a moved body short of its target,
    // so it is placed there exactly. The velocity from before the step returns, which discards
    // whatever the step did to it, gravity included. The requests are reset last, as the target is
    // read from them and each holds for one step.
    for (const Move& m : moves) {
        b2Body* body = m.rb->m_body;
        if (!body) continue;
        b2Vec2 position = m.rb->m_movePosition ? ToB2(*m.rb->m_movePosition) : body->GetPosition();
        float angle = m.rb->m_moveRotation ? *m.rb->m_moveRotation * Mathf::DEG_2_RAD : body->GetAngle();
        body->SetTransform(position, angle);
        BodyMoved(*body);
        body->SetLinearVelocity(m.velocity);
        body->SetAngularVelocity(m.angularVelocity);
        m.rb->m_movePosition.reset();
        m.rb->m_moveRotation.reset();
    }
    // Transforms are written before the callbacks run, so that a contact handler reads the
    // positions after the step.
    WriteBack();
    m_stepping = false;
    m_contacts.Dispatch();
    return true;
}

// Drops z and turns degrees into radians. Callers have to test `valid`: bodies that exist are then
// left alone, while CreateBody and Attach fall back to a default Pose, so that a NaN does not
// reach Box2D.
PhysicsWorld2D::Pose PhysicsWorld2D::PoseOf(const Transform& t) {
    Vector3 p = t.position();
    Pose pose{p.x, p.y, t.rotationZ() * Mathf::DEG_2_RAD};
    if (!std::isfinite(pose.x) || !std::isfinite(pose.y) || !std::isfinite(pose.angle)) {
        Log::Warning("Physics2D: '" + t.gameObject().name +
                     "' has a position or rotation that is not a number; its body stays where it was");
        pose.valid = false;
    }
    return pose;
}

// Bodies go before colliders because a collider's shapes are measured relative to its body: with
// the body still at its old pose, a plain move would look like a collider sliding along it.
void PhysicsWorld2D::SyncTransforms() {
    if (!m_world) return;
    m_synced.clear();
    for (Rigidbody2D* rb : m_bodies) {
        Transform& t = *rb->m_transform;
        if (!t.hasChanged() || !rb->m_body) continue;
        m_synced.push_back(&t);
        FollowTransform(*rb);
    }
    for (size_t i = 0; i < m_colliders.size(); ++i) {
        Collider2D& c = *m_colliders[i];
        Transform& t = *c.m_transform;
        if (!t.hasChanged()) continue;
        m_synced.push_back(&t);
        // After a reparenting the nearest body above may be another one. Both the old and the new
        // body are refreshed, as one lost shapes and the other gained them.
        Rigidbody2D* target = CachedAttachTarget(c);
        if (target != c.m_attached) {
            Rigidbody2D* old = c.m_attached;
            Attach(c, target);
            if (old) RefreshBody(*old);
            if (target) RefreshBody(*target);
            continue;
        }
        b2Body* body = c.m_attached ? c.m_attached->m_body : c.m_ownBody;
        if (!body) continue;
        // A collider without a Rigidbody2D sits on a static body of its own, which simply follows
        // the Transform. On an invalid pose the Transform is already in m_synced, so its flag is
        // cleared and the warning comes once per change.
        if (!c.m_attached) {
            Pose pose = PoseOf(t);
            if (!pose.valid) continue;
            b2Vec2 now = body->GetPosition();
            if (std::fabs(now.x - pose.x) > POSE_TOLERANCE || std::fabs(now.y - pose.y) > POSE_TOLERANCE ||
                std::fabs(body->GetAngle() - pose.angle) > POSE_TOLERANCE) {
                body->SetTransform({pose.x, pose.y}, pose.angle);
                BodyMoved(*body);
            }
        }
        // When body and collider move together this map stays as it was: a body going from x = 5
        // to 8 with its collider going from 6 to 9 keeps an offset of 1, and no shape is touched.
        ShapeBuilder2D::Affine relative = RelativeAffine(c, *body);
        const auto& r = c.m_relative;
        ShapeBuilder2D::Affine built{r[0], r[1], r[2], r[3], r[4], r[5]};
        // Scaled, or moved relative to its body: the shapes follow.
        if (!relative.NearlyEquals(built, SHAPE_TOLERANCE)) Reshape(c, *body, relative);
    }
    // Cleared only after both loops: a body and its collider often share one Transform, and
    // clearing it in the first loop would hide the move from the second.
    for (Transform* t : m_synced) t->SetHasChanged(false);
}

// Teleports the body to its Transform when they differ by more than the tolerance. A smaller
// difference is taken for rounding, and the body is neither moved nor woken.
void PhysicsWorld2D::FollowTransform(Rigidbody2D& rb) {
    Pose pose = PoseOf(*rb.m_transform);
    b2Body* body = rb.m_body;
    if (!pose.valid || !body) return;
    b2Vec2 now = body->GetPosition();
    if (std::fabs(now.x - pose.x) > POSE_TOLERANCE || std::fabs(now.y - pose.y) > POSE_TOLERANCE ||
        std::fabs(body->GetAngle() - pose.angle) > POSE_TOLERANCE) {
        body->SetTransform({pose.x, pose.y}, pose.angle);
        BodyMoved(*body);
        // SetTransform does not wake a body, and one moved off its support while asleep would hang
        // in the air.
        if (body->GetType() != b2_staticBody) body->SetAwake(true);
        // The anchor of a frozen axis still stands at the old place and would pull the body back,
        // so it is made again here.
        if (rb.m_constraintJoint) UpdateConstraint(rb);
    }
    // This records what the Transform holds now. WriteBack compares the body with it and leaves
    // the Transform alone as long as the two agree.
    rb.m_writtenPosition = {pose.x, pose.y};
    rb.m_writtenAngle = pose.angle;
}

void PhysicsWorld2D::WriteBack() {
    m_order.clear();
    bool nested = false;
    for (Rigidbody2D* rb : m_bodies) {
        b2Body* body = rb->m_body;
        if (!body || body->GetType() == b2_staticBody || !body->IsEnabled() || !body->IsAwake()) continue;
        m_order.push_back(rb);
        if (rb->m_transform->parent()) nested = true;
    }
    // Children first: a parent written afterwards carries them along (and leaves them marked
    // as moved, so their bodies follow at the next step).
    if (nested) SortDeepestFirst();
    // The comparison is exact on purpose: the written values are plain copies, so a body that did
    // not move compares equal to the last bit and its Transform is not touched.
    for (Rigidbody2D* rb : m_order) {
        b2Body* body = rb->m_body;
        b2Vec2 p = body->GetPosition();
        float angle = body->GetAngle();
        if (p.x == rb->m_writtenPosition.x && p.y == rb->m_writtenPosition.y && angle == rb->m_writtenAngle) continue;
        Transform& t = *rb->m_transform;
        // The world is flat, so the depth the object was given is read and written back unchanged.
        float z = t.position().z;
        t.SetPosition({p.x, p.y, z});
        // Rotation is written only when the body turned, as the trip through degrees and back
        // loses a little each time.
        if (angle != rb->m_writtenAngle) t.SetRotationZ(angle * Mathf::RAD_2_DEG);
        rb->m_writtenPosition = {p.x, p.y};
        rb->m_writtenAngle = angle;
        // This change came from the body itself. Left set, the flag would make the next
        // SyncTransforms treat it as a move by the scene; the colliders below were carried along
        // and are cleared for the same reason.
        t.SetHasChanged(false);
        for (Collider2D* c : rb->m_colliders) c->m_transform->SetHasChanged(false);
    }
}

void PhysicsWorld2D::SortDeepestFirst() {
    // A stable bucket sort by depth into kept lists: no allocation per step.
    m_depths.clear();
    // One pass over the list per level, deepest level first: bodies A, B, C, D at depths 0, 2, 1,
    // 2 come out as B, D, C, A. Bodies of equal depth keep their order.
    int deepest = 0;
    for (Rigidbody2D* rb : m_order) {
        m_depths.push_back(Depth(*rb->m_transform));
        deepest = std::max(deepest, m_depths.back());
    }
    m_sorted.clear();
    for (int depth = deepest; depth >= 0; --depth) {
        for (size_t i = 0; i < m_order.size(); ++i) {
            if (m_depths[i] == depth) m_sorted.push_back(m_order[i]);
        }
    }
    m_order.swap(m_sorted);
}

// An object's layer is a plain field that reports no change, so each step compares it with the
// layer the collider was last filed under. A new matrix revision refilters every collider,
// whatever its layer.
void PhysicsWorld2D::RefreshFilters() {
    bool matrixChanged = LayerCollisionMatrix::revision() != m_matrixRevision;
    m_matrixRevision = LayerCollisionMatrix::revision();
    for (Collider2D* c : m_colliders) {
        int layer = c->gameObject().layer;
        if (!matrixChanged && layer == c->m_filterLayer) continue;
        Refile(*c, layer);
        // Refilter has existing contacts tested again. A pair that was refused until now has no
        // contact to test, so the body also asks for a search for new pairs.
        for (b2Fixture* f : c->m_fixtures) f->Refilter();
        if (!c->m_fixtures.empty()) SearchPairsNextStep(*c->m_fixtures.front()->GetBody());
    }
}

// Works from the touches m_contacts holds before this step. Platform effectors are passed over, as
// they push nothing and matter only to the contacts, through PlatformFor.
void PhysicsWorld2D::ApplyEffectors(float dt) {
    std::vector<Rigidbody2D*>& done = m_effected;
    for (size_t i = 0; i < m_effectors.size(); ++i) {
        Effector2D& effector = *m_effectors[i];
        if (effector.m_isPlatform) continue;
        done.clear();
        effector.gameObject().GetComponents(m_effectorColliders);
        for (Collider2D* own : m_effectorColliders) {
            if (!own->m_registered || !own->m_usedByEffector) continue;
            m_contacts.ForEachTouching(*own, [&](Collider2D& other) {
                Rigidbody2D* rb = other.m_attached;
                if (!rb || !rb->m_body || rb->m_bodyType != RigidbodyType2D::Dynamic || !rb->m_simulated) return;
                if (!effector.AcceptsLayer(other.gameObject().layer)) return;
                // A body touching one effector with two colliders is pushed once, by the first
                // touch met. The list is emptied for each effector, so two overlapping effectors
                // both push it.
                if (std::find(done.begin(), done.end(), rb) != done.end()) return;
                done.push_back(rb);
                effector.ApplyTo(*rb, other, *own, dt);
            });
        }
    }
}

// ---- filtering ----------------------------------------------------------------------------

bool PhysicsWorld2D::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return true;
    if (!LayerCollisionMatrix::ShouldCollide(a->gameObject().layer, b->gameObject().layer)) return false;
    // The empty test spares building and looking up a key for every pair while nothing is ignored.
    return m_ignored.empty() || !m_ignored.count(IgnoreKey(*a, *b));
}

void PhysicsWorld2D::SayGoodbye(b2Joint* joint) {
    // Joints die with their bodies; the owner keeps the address of its pointer as user data.
    auto* slot = reinterpret_cast<b2Joint**>(joint->GetUserData().pointer);
    // The slot is the m_constraintJoint of a body or the m_joint of a hinge, so that component
    // must stay at its address while the joint lives. Box2D calls this only for joints that die
    // with a body; code that calls DestroyJoint clears the pointer itself.
    if (slot && *slot == joint) *slot = nullptr;
}

void PhysicsWorld2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    auto key = IgnoreKey(a, b);
    // insert and erase tell whether the set changed, so asking again for what already holds costs
    // no refiltering.
    bool changed = ignore ? m_ignored.insert(key).second : m_ignored.erase(key) > 0;
    if (!changed) return;
    for (Collider2D* c : {&a, &b}) {
        for (b2Fixture* f : c->m_fixtures) f->Refilter();
        if (!c->m_fixtures.empty()) SearchPairsNextStep(*c->m_fixtures.front()->GetBody());
    }
}

bool PhysicsWorld2D::IsIgnored(const Collider2D& a, const Collider2D& b) const {
    return m_ignored.count(IgnoreKey(a, b)) > 0;
}

const PlatformEffector2D* PhysicsWorld2D::PlatformFor(const Collider2D& c) const {
    // The cheap tests come first: with no platform registered, or on a trigger, no component is
    // looked up.
    if (m_platformCount == 0 || !c.m_usedByEffector || c.m_isTrigger) return nullptr;
    const PlatformEffector2D* platform = c.gameObject().GetComponent<PlatformEffector2D>();
    if (!platform || !static_cast<const Effector2D*>(platform)->m_registered) return nullptr;
    return platform;
}

// ---- colliders ----------------------------------------------------------------------------

Rigidbody2D* PhysicsWorld2D::AttachTarget(const Collider2D& c) const {
    // Goes up from the collider's own object, so the nearest registered body wins. Null means
    // there is none, and Attach then gives the collider a static body of its own.
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        t->gameObject().GetComponents(m_bodyScratch);
        for (Rigidbody2D* rb : m_bodyScratch) {
            if (rb->m_registered) return rb;
        }
    }
    return nullptr;
}

Rigidbody2D* PhysicsWorld2D::CachedAttachTarget(Collider2D& c) const {
    // The body a collider belongs to changes only with the tree or with bodies coming and going.
    uint64_t structure = GameObject::structureRevision();
    // Equal stamps mean that no object was reparented and no body came or went since the answer
    // was confirmed, so the walk up the tree is spared.
    if (c.m_targetStructure == structure && c.m_targetBodies == m_bodyRevision) return c.m_attached;
    Rigidbody2D* target = AttachTarget(c);
    // The stamps are taken only once the answer equals m_attached. Stamping earlier would make the
    // short cut above return the old body if the caller had not yet run Attach.
    if (target == c.m_attached) {
        c.m_targetStructure = structure;
        c.m_targetBodies = m_bodyRevision;
    }
    return target;
}

// Finds where the collider's origin and unit axes land in the world and turns them into the body's
// frame. Scale and any skew from the parents thus end up in the shapes, which is needed because a
// Box2D body has only a position and an angle.
ShapeBuilder2D::Affine PhysicsWorld2D::RelativeAffine(const Collider2D& c, const b2Body& body) const {
    const Transform& t = c.transform();
    Vector3 o = t.TransformPoint({0.0f, 0.0f, 0.0f});
    Vector3 ex = t.TransformPoint({1.0f, 0.0f, 0.0f}) - o;
    Vector3 ey = t.TransformPoint({0.0f, 1.0f, 0.0f}) - o;
    // World -> body frame: rotate by -angle about the body origin (an unturned body, the usual
    // case, needs no cos and sin).
    const float angle = body.GetAngle();
    // For an angle of 0 the sine is the angle itself, which is also what std::sin returns, sign of
    // the zero included.
    float cs = angle == 0.0f ? 1.0f : std::cos(angle), sn = angle == 0.0f ? angle : std::sin(angle);
    b2Vec2 bp = body.GetPosition();
    auto rot = [&](float x, float y) { return Vector2{cs * x + sn * y, -sn * x + cs * y}; };
    // Example: a body at (3, 0) turned by 90 degrees and a collider at (3, 2) are (0, 2) apart in
    // the world; with cos 0 and sin 1 that becomes (2, 0) in the body's frame.
    Vector2 ax = rot(ex.x, ex.y), ay = rot(ey.x, ey.y), to = rot(o.x - bp.x, o.y - bp.y);
    return {ax.x, ay.x, ax.y, ay.y, to.x, to.y};
}

// Tries the cheapest way first: keep the fixtures when the new geometry equals the old, else
// change them in place, else make them anew through Attach. In each case m_relative ends up as the
// new map, so SyncTransforms does not find the same difference again.
void PhysicsWorld2D::Reshape(Collider2D& c, b2Body& body, const ShapeBuilder2D::Affine& relative) {
    m_shapes.clear();
    c.BuildShapes(m_shapes);
    ShapeBuilder2D::MakeShapes(m_shapes, relative, m_made);
    // A one-way platform decides once per contact whether it lets a shape through: a shape
    // touching one is made anew, so the platform decides again, as for a new shape.
    const bool decided = m_contacts.HasOneWayContacts(c);
    if (!decided && ShapeBuilder2D::SameGeometry(c.m_fixtures, m_made)) {
        // A mirror or a scale that leaves the shapes as they are (a symmetric box turned round).
        c.m_relative = {relative.a, relative.b, relative.c, relative.d, relative.tx, relative.ty};
        return;
    }
    if (!decided && ShapeBuilder2D::Reshape(c.m_fixtures, m_made)) {
        c.m_relative = {relative.a, relative.b, relative.c, relative.d, relative.tx, relative.ty};
        // The broad phase takes the new extents (and looks for new pairs) as after a teleport.
        SearchPairsNextStep(body);
        // Changed shapes move the centre and the inertia, so the mass is worked out again.
        if (c.m_attached) RefreshBody(*c.m_attached);
        return;
    }
    Attach(c, c.m_attached);
    if (c.m_attached) RefreshBody(*c.m_attached);
}

// Expects a collider whose old fixtures are gone, as Attach leaves it. Box2D recomputes a body's
// mass from the densities as fixtures are added, so callers have to run RefreshBody afterwards to
// bring back the mass set by UpdateMass.
void PhysicsWorld2D::BuildFixtures(Collider2D& c) {
    b2Body* body = c.m_attached ? c.m_attached->m_body : c.m_ownBody;
    if (!body) return;
    ShapeBuilder2D::Affine relative = RelativeAffine(c, *body);
    c.m_relative = {relative.a, relative.b, relative.c, relative.d, relative.tx, relative.ty};
    m_shapes.clear();
    c.BuildShapes(m_shapes);
    ShapeBuilder2D::MakeShapes(m_shapes, relative, m_made);
    // The material belongs to the Rigidbody2D; a collider without one gets the default material.
    PhysicsMaterial2D material = c.m_attached ? c.m_attached->m_sharedMaterial : PhysicsMaterial2D{};
    b2FixtureDef def;
    def.isSensor = c.m_isTrigger;
    def.density = c.m_isTrigger ? 0.0f : 1.0f;
    def.friction = material.friction;
    def.restitution = material.bounciness;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    ShapeBuilder2D::CreateFixtures(*body, m_made, def, c.m_fixtures);
    ShapesChanged(*body);
    m_shapesMade += m_made.size();
    if (body->GetType() == b2_staticBody || !body->IsAwake()) WakeSleepersTouching(c);
    // Refiled first, so that the layer marked as changed on the next line is the one the collider
    // is on now.
    Refile(c, c.gameObject().layer);
    m_layers.ShapesChanged(c.m_filterLayer);
}

// m_filterLayer names the list the collider is filed in, and Move and Remove are told to look
// there, so the field and the list have to change together.
void PhysicsWorld2D::Refile(Collider2D& c, int layer) {
    if (layer == c.m_filterLayer) return;
    m_layers.Move(c, c.m_filterLayer, layer);
    c.m_filterLayer = layer;
}

void PhysicsWorld2D::WakeSleepersTouching(const Collider2D& c) {
    for (const b2Fixture* fixture : c.m_fixtures) {
        const b2Body& body = *fixture->GetBody();
        // A disabled body has no shapes in the broad phase and so cannot touch anything.
        if (!body.IsEnabled()) continue;
        WakeSleepersUnder wake(body);
        const b2Shape& shape = *fixture->GetShape();
        for (int child = 0; child < shape.GetChildCount(); ++child) {
            b2AABB box;
            shape.ComputeAABB(&box, body.GetTransform(), child);
            m_world->QueryAABB(&wake, box);
        }
    }
}

// Leaves the collider with neither shapes nor a static body of its own. m_attached is kept, which
// lets Attach build on the same body again.
void PhysicsWorld2D::DestroyFixtures(Collider2D& c) {
    // Box2D ends the touching contacts (EndContact) as the shapes go.
    std::vector<b2Fixture*> fixtures = std::move(c.m_fixtures);
    // The list is emptied before the first fixture goes, so the contact ends raised below already
    // find the collider without shapes, not with pointers to freed ones.
    c.m_fixtures.clear();
    if (!fixtures.empty()) m_layers.ShapesChanged(c.m_filterLayer);
    for (b2Fixture* f : fixtures) {
        b2Body& body = *f->GetBody();
        body.DestroyFixture(f);
        ShapesChanged(body);
    }
    if (c.m_ownBody) {
        // The records about the body are dropped while it still exists, as ForgetBody takes a
        // reference to it.
        ForgetBody(*c.m_ownBody);
        m_world->DestroyBody(c.m_ownBody);
        c.m_ownBody = nullptr;
    }
}

// Moves the collider to `target`, or to a new static body when that is null; with the current
// target it only rebuilds the shapes. It keeps the bodies' collider lists right but not their
// mass, so callers refresh the old and the new body.
void PhysicsWorld2D::Attach(Collider2D& c, Rigidbody2D* target) {
    DestroyFixtures(c);
    if (c.m_attached && c.m_attached != target) std::erase(c.m_attached->m_colliders, &c);
    // Without the second test, a rebuild on the same body would list the collider twice and count
    // its shapes twice in the mass.
    if (target && c.m_attached != target) target->m_colliders.push_back(&c);
    c.m_attached = target;
    // A body placed since the last step is still where it was: shapes built relative to it
    // would sit as far from its origin as it was moved, and far enough out (a shot 200 units
    // along a level) the body's inertia cancels in float. It goes to its Transform first, as
    // the next step would take it anyway.
    if (target && target->m_transform && target->m_transform->hasChanged()) FollowTransform(*target);
    if (!target) {
        Pose pose = PoseOf(c.transform());
        if (!pose.valid) pose = {};
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {pose.x, pose.y};
        def.angle = pose.angle;
        c.m_ownBody = m_world->CreateBody(&def);
    }
    BuildFixtures(c);
}

// Calling it for a registered collider does nothing. The collider is first filed under the layer
// it last had; BuildFixtures, reached through Attach, then moves it to the layer its object has
// now.
void PhysicsWorld2D::AddCollider(Collider2D& c) {
    if (c.m_registered) return;
    c.m_registered = true;
    c.m_transform = &c.transform();
    c.m_receiverStep = ~0ull;
    c.m_receiversRevision = ~0ull;
    m_colliders.push_back(&c);
    m_layers.Add(c, c.m_filterLayer);
    Rigidbody2D* target = AttachTarget(c);
    Attach(c, target);
    if (target) RefreshBody(*target);
}

// The shapes go first and then the body is refreshed, so that its mass no longer counts them. With
// `quiet` the contact records are dropped through Forget; otherwise ColliderLeaving tells the
// other side.
void PhysicsWorld2D::RemoveCollider(Collider2D& c, bool quiet) {
    if (!c.m_registered) return;
    Rigidbody2D* old = c.m_attached;
    DestroyFixtures(c);
    if (old) {
        std::erase(old->m_colliders, &c);
        c.m_attached = nullptr;
        RefreshBody(*old);
    }
    c.m_registered = false;
    std::erase(m_colliders, &c);
    m_layers.Remove(c, c.m_filterLayer);
    m_contacts.NoteColliderGone();
    // Last: the exit callbacks may destroy anything, this collider included.
    if (quiet)
        m_contacts.Forget(c);
    else
        m_contacts.ColliderLeaving(c);
}

// Drops the ignored pairs the collider is part of. RemoveCollider leaves them in place, so a
// collider that is removed and added again still ignores the same partners.
void PhysicsWorld2D::ForgetCollider(const Collider2D& c) {
    m_contacts.NoteColliderGone();
    uint64_t id = Packed(c.id());
    std::erase_if(m_ignored, [id](const auto& key) { return key.first == id || key.second == id; });
}

void PhysicsWorld2D::RebuildCollider(Collider2D& c) {
    if (!c.m_registered) return;
    Attach(c, c.m_attached);
    if (c.m_attached) RefreshBody(*c.m_attached);
}

void PhysicsWorld2D::ReshapeCollider(Collider2D& c) {
    if (!c.m_registered) return;
    b2Body* body = c.m_attached ? c.m_attached->m_body : c.m_ownBody;
    // With no body or no fixtures there is nothing to compare the new shapes with, so they are
    // built from scratch.
    if (!body || c.m_fixtures.empty()) return RebuildCollider(c);
    Reshape(c, *body, RelativeAffine(c, *body));
}

// ---- what queries keep about the bodies ----------------------------------------------------

// Box2D looks for new shape pairs at the start of a step only after a shape was added or a
// body teleported; refiltering or a type change alone would wait a step longer. A teleport to
// where the body is asks for the search without moving anything.
void PhysicsWorld2D::SearchPairsNextStep(b2Body& body) {
    body.SetTransform(body.GetPosition(), body.GetAngle());
    BodyMoved(body);
}

// To be called whenever shapes come or go, or a body changes type or is switched on or off: the
// kept lists of moving colliders depend on all of these. They are only marked stale here and
// counted again when MovingOn next needs them.
void PhysicsWorld2D::ShapesChanged(b2Body& body) {
    m_statics.Touch(body);
    m_movingCounted = false;
}

void PhysicsWorld2D::ForgetBody(b2Body& body) {
    m_statics.Forget(body);
    m_movingCounted = false;
}

void PhysicsWorld2D::CountMoving() {
    for (auto& list : m_moving) list.clear();
    m_movingLayerOf.clear();
    m_movingLayerSeen.clear();
    for (Collider2D* c : m_colliders) {
        if (c->m_fixtures.empty()) continue;
        // A switched-off body's shapes are out of the broad phase.
        const b2Body& body = *c->m_fixtures.front()->GetBody();
        if (body.GetType() == b2_staticBody || !body.IsEnabled()) continue;
        // A reference, because the address is kept for MovingLayersHold to read again. It is not
        // read after the object has gone: removing the collider's fixtures clears m_movingCounted,
        // which MovingOn tests first.
        const int& layer = c->gameObject().layer;
        m_movingLayerOf.push_back(&layer);
        m_movingLayerSeen.push_back(layer);
        // A layer outside the table is in no list, yet it is watched by the two lines above, so a
        // later change to a valid layer still causes a new count.
        if (layer >= 0 && layer < static_cast<int>(m_moving.size())) m_moving[static_cast<size_t>(layer)].push_back(c);
    }
    m_movingCounted = true;
}

bool PhysicsWorld2D::MovingLayersHold() const {
    // Layers are plain fields anyone may write: each is read again. One pass without branches
    // over two flat lists, far cheaper than meeting those colliders in a search.
    int changed = 0;
    const size_t n = m_movingLayerOf.size();
    // Equal layers give 0 and any difference leaves a bit: 5 against 5 gives 0, 6 against 5 gives
    // 3. The OR keeps such bits to the end.
    for (size_t i = 0; i < n; ++i) changed |= *m_movingLayerOf[i] ^ m_movingLayerSeen[i];
    return changed == 0;
}

// Null means there are more than `limit` colliders, not that there are none: with a limit of 8,
// lists of 5 and 4 give null, while empty layers give an empty list. The result is a shared
// scratch list that the next call overwrites.
const std::vector<Collider2D*>* PhysicsWorld2D::MovingOn(uint32_t mask, size_t limit) {
    // The order matters: the kept layer addresses may be read only while m_movingCounted is true.
    if (!m_movingCounted || !MovingLayersHold()) CountMoving();
    m_movingScratch.clear();
    for (size_t layer = 0; layer < m_moving.size(); ++layer) {
        if (!((mask >> layer) & 1u)) continue;
        const std::vector<Collider2D*>& list = m_moving[layer];
        if (m_movingScratch.size() + list.size() > limit) return nullptr;
        m_movingScratch.insert(m_movingScratch.end(), list.begin(), list.end());
    }
    return &m_movingScratch;
}

// Lists every child shape on the masked layers and keeps the list for that mask until the revision
// changes. Colliders count under the layer they are filed on, so an object whose layer field was
// just changed is still found on its old one until it is refiled.
const std::vector<ColliderLayerIndex2D::Shape>& PhysicsWorld2D::ShapesOn(uint32_t mask) {
    ColliderLayerIndex2D::ShapeList& list = m_layers.ListFor(mask);
    const uint64_t revision = m_layers.Revision(mask);
    if (list.revision == revision) return list.shapes;
    list.shapes.clear();
    // Each round clears the lowest set bit: mask 0b1010 visits layer 1, then layer 3, then stops.
    for (uint32_t bits = mask; bits; bits &= bits - 1) {
        for (Collider2D* c : m_layers.On(std::countr_zero(bits))) {
            for (b2Fixture* f : c->m_fixtures) {
                const b2Shape& shape = *f->GetShape();
                for (int32 child = 0; child < shape.GetChildCount(); ++child)
                    list.shapes.push_back({c, f, child, shape.GetType() == b2Shape::e_polygon});
            }
        }
    }
    list.revision = revision;
    return list.shapes;
}

// ---- bodies -------------------------------------------------------------------------------

void PhysicsWorld2D::CreateBody(Rigidbody2D& rb) {
    rb.Sanitize();
    Pose pose = PoseOf(rb.transform());
    if (!pose.valid) pose = {};
    b2BodyDef def;
    // A kinematic body starts as one even if it will carry only triggers. It has no shapes yet,
    // and UpdateBodyType decides again once they are attached.
    def.type = rb.m_bodyType == RigidbodyType2D::Static      ? b2_staticBody
               : rb.m_bodyType == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                             : b2_dynamicBody;
    def.position = {pose.x, pose.y};
    def.angle = pose.angle;
    // RemoveBody saved both velocities in the component, so a body that is switched off and on
    // again goes on at its old speed.
    def.linearVelocity = ToB2(rb.m_velocity);
    def.angularVelocity = rb.m_angularVelocityDeg * Mathf::DEG_2_RAD;
    def.linearDamping = rb.m_linearDrag;
    def.angularDamping = rb.m_angularDrag;
    def.gravityScale = rb.m_gravityScale;
    def.fixedRotation = HasConstraint(rb.m_constraints, RigidbodyConstraints2D::FreezeRotation);
    def.bullet = rb.m_collisionDetection == CollisionDetectionMode2D::Continuous;
    def.allowSleep = rb.m_sleepMode != RigidbodySleepMode2D::NeverSleep;
    def.awake = rb.m_sleepMode != RigidbodySleepMode2D::StartAsleep;
    def.enabled = rb.m_simulated;
    rb.m_body = m_world->CreateBody(&def);
    rb.m_writtenPosition = {pose.x, pose.y};
    rb.m_writtenAngle = pose.angle;
}

// Makes the body and takes over the colliders below it. m_registered is set before the search
// because AttachTarget accepts only registered bodies, and the new revision makes every collider's
// cached target count as outdated.
void PhysicsWorld2D::AddBody(Rigidbody2D& rb) {
    if (rb.m_registered) return;
    rb.m_registered = true;
    ++m_bodyRevision;
    rb.m_transform = &rb.transform();
    m_bodies.push_back(&rb);
    CreateBody(rb);
    for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>()) {
        // Takes a collider only if this is the nearest body above it; one below a nested body
        // stays with that body.
        if (!c->m_registered || c->m_attached == &rb || AttachTarget(*c) != &rb) continue;
        Rigidbody2D* old = c->m_attached;
        Attach(*c, &rb);
        if (old) RefreshBody(*old);
    }
    RefreshBody(rb);
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rb) {
    if (!rb.m_registered) return;
    // Unregistered first, so that AttachTarget below passes over this body when looking for the
    // next one up.
    rb.m_registered = false;
    ++m_bodyRevision;
    std::erase(m_bodies, &rb);
    b2Body* body = rb.m_body;
    if (body) {
        rb.m_velocity = {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
        rb.m_angularVelocityDeg = body->GetAngularVelocity() * Mathf::RAD_2_DEG;
    }
    // Done before the body goes: DestroyBody would end the joint but leave the anchor body behind
    // in the world.
    DestroyConstraint(rb);
    std::vector<Collider2D*> colliders = std::move(rb.m_colliders);
    rb.m_colliders.clear();
    // When the body's object is switching off, its colliders are about to leave too; they only
    // lose their shapes here. Otherwise they move to the next body up, or become static.
    bool objectLeaving = !rb.gameObject().activeInHierarchy();
    for (Collider2D* c : colliders) {
        DestroyFixtures(*c);
        c->m_attached = nullptr;
        if (objectLeaving) continue;
        Rigidbody2D* target = AttachTarget(*c);
        Attach(*c, target);
        if (target) RefreshBody(*target);
    }
    // SayGoodbye empties the m_joint of each hinge that goes with the body, and Simulate tries to
    // make those hinges again.
    if (body) {
        ForgetBody(*body);
        m_world->DestroyBody(body);  // also ends the hinges on it
    }
    rb.m_body = nullptr;
}

// The type comes before the mass, because Box2D recomputes the mass itself when the type or the
// fixed rotation changes, and UpdateMass works only on a body that is dynamic by then.
void PhysicsWorld2D::RefreshBody(Rigidbody2D& rb) {
    if (!rb.m_body) return;
    UpdateBodyType(rb);
    ApplyMaterial(rb);
    UpdateMass(rb);
    UpdateConstraint(rb);
}

void PhysicsWorld2D::UpdateBodyType(Rigidbody2D& rb) {
    b2Body* body = rb.m_body;
    b2BodyType type = b2_dynamicBody;
    // Box2D makes no contacts between a kinematic body and a static or kinematic one. A
    // kinematic body made only of triggers runs as a weightless dynamic body instead, so its
    // triggers still see walls and other triggers; with no solid shape it pushes nothing.
    bool emulated = false;
    if (rb.m_bodyType == RigidbodyType2D::Static) {
        type = b2_staticBody;
    } else if (rb.m_bodyType == RigidbodyType2D::Kinematic) {
        bool anyShape = false, allTriggers = true;
        for (Collider2D* c : rb.m_colliders) {
            for (b2Fixture* f : c->m_fixtures) {
                anyShape = true;
                if (!f->IsSensor()) allTriggers = false;
            }
        }
        // A kinematic body without any shapes stays kinematic, as it has no trigger that needs
        // contacts.
        emulated = anyShape && allTriggers;
        type = emulated ? b2_dynamicBody : b2_kinematicBody;
    }
    // SetType destroys the body's contacts, so pairs are looked for again at the next step.
    if (body->GetType() != type) {
        body->SetType(type);
        ShapesChanged(*body);
        SearchPairsNextStep(*body);
    }
    body->SetGravityScale(emulated ? 0.0f : rb.m_gravityScale);
    body->SetLinearDamping(emulated ? 0.0f : rb.m_linearDrag);
    body->SetAngularDamping(emulated ? 0.0f : rb.m_angularDrag);
    body->SetSleepingAllowed(!emulated && rb.m_sleepMode != RigidbodySleepMode2D::NeverSleep);
    body->SetBullet(rb.m_collisionDetection == CollisionDetectionMode2D::Continuous);
    bool fixed = HasConstraint(rb.m_constraints, RigidbodyConstraints2D::FreezeRotation);
    if (body->IsFixedRotation() != fixed) body->SetFixedRotation(fixed);
    // Switching a body takes its shapes out of the broad phase or puts them back, so the kept
    // lists of shapes go stale.
    if (body->IsEnabled() != rb.m_simulated) {
        body->SetEnabled(rb.m_simulated);
        ShapesChanged(*body);
    }
}

// Example: two 1 by 1 boxes at x = 0 and x = 2 on a body of mass 4 have area 2, centre 1 and a
// summed inertia of 4.33 about the body's origin. Scaled by 4 / 2 that is 8.67; the offset is 4
// and the central part 4.67. Box2D is handed the 8.67 and takes the 4 off again.
void PhysicsWorld2D::UpdateMass(Rigidbody2D& rb) {
    b2Body* body = rb.m_body;
    if (body->GetType() != b2_dynamicBody) return;
    // Unity-style mass: the body weighs m_mass; the shapes give only its centre and inertia.
    float area = 0.0f, inertia = 0.0f;
    b2Vec2 centre(0.0f, 0.0f);
    // The first pass takes only solid shapes. Triggers count only if those have no area, as on a
    // body made of triggers alone or of edges.
    for (bool includeTriggers : {false, true}) {
        for (Collider2D* c : rb.m_colliders) {
            for (b2Fixture* f : c->m_fixtures) {
                if (f->IsSensor() && !includeTriggers) continue;
                b2MassData md;
                // With density 1 the mass of a shape is its area.
                f->GetShape()->ComputeMass(&md, 1.0f);
                area += md.mass;
                centre += md.mass * md.center;
                inertia += md.I;
            }
        }
        if (area > 1e-9f) break;
    }
    // Box2D would turn a mass of 0 or less into 1; the floor makes such a body very light instead.
    float mass = std::max(rb.m_mass, 1e-4f);
    b2MassData data;
    data.mass = mass;
    if (area > 1e-9f) {
        centre *= 1.0f / area;
        const float offset = mass * b2Dot(centre, centre);
        const float central = inertia * (mass / area) - offset;
        data.center = centre;
        // Box2D takes the offset back off in float and asserts the rest is above 0: the floor
        // grows with the offset so that rounding can never eat it (shapes far from the origin).
        data.I = std::max({central, mass * 1e-4f, offset * 1e-5f}) + offset;
    } else {
        // With no area there is no inertia to scale, so a tenth of the mass stands in and the body
        // can still be turned.
        data.center.SetZero();
        data.I = mass * 0.1f;
    }
    body->SetMassData(&data);
}

void PhysicsWorld2D::ApplyMaterial(Rigidbody2D& rb) {
    const PhysicsMaterial2D& m = rb.m_sharedMaterial;
    bool changed = false;
    for (Collider2D* c : rb.m_colliders) {
        for (b2Fixture* f : c->m_fixtures) {
            if (f->GetFriction() == m.friction && f->GetRestitution() == m.bounciness) continue;
            f->SetFriction(m.friction);
            f->SetRestitution(m.bounciness);
            changed = true;
        }
    }
    if (!changed) return;
    // A contact keeps the friction and bounce it mixed when it was made, so shapes already
    // touching would go on with the old material.
    for (b2ContactEdge* edge = rb.m_body->GetContactList(); edge; edge = edge->next) {
        edge->contact->ResetFriction();
        edge->contact->ResetRestitution();
    }
}

// The joint goes first, as destroying the anchor would take it along. If the joint already died
// with a body, SayGoodbye has emptied the pointer and only the anchor is left to remove.
void PhysicsWorld2D::DestroyConstraint(Rigidbody2D& rb) {
    if (rb.m_constraintJoint) m_world->DestroyJoint(rb.m_constraintJoint);
    rb.m_constraintJoint = nullptr;
    if (rb.m_constraintAnchor) m_world->DestroyBody(rb.m_constraintAnchor);
    rb.m_constraintAnchor = nullptr;
}

// Drops the old joint and, for a dynamic body with a frozen axis, makes one at the body's present
// position. Running it again therefore moves the anchor to where the body is now.
void PhysicsWorld2D::UpdateConstraint(Rigidbody2D& rb) {
    DestroyConstraint(rb);
    b2Body* body = rb.m_body;
    bool frozenX = HasConstraint(rb.m_constraints, RigidbodyConstraints2D::FreezePositionX);
    bool frozenY = HasConstraint(rb.m_constraints, RigidbodyConstraints2D::FreezePositionY);
    bool frozenRotation = HasConstraint(rb.m_constraints, RigidbodyConstraints2D::FreezeRotation);
    if (!body || rb.m_bodyType != RigidbodyType2D::Dynamic || (!frozenX && !frozenY)) return;
    // A frozen axis is a joint to a fixed anchor where the body is now.
    b2BodyDef anchorDef;
    anchorDef.position = body->GetPosition();
    rb.m_constraintAnchor = m_world->CreateBody(&anchorDef);
    b2Vec2 at = body->GetPosition();
    b2Joint* joint = nullptr;
    // A revolute joint pins the point but lets the body turn; frozen rotation on top of that comes
    // from the fixed-rotation flag in UpdateBodyType.
    if (frozenX && frozenY) {
        b2RevoluteJointDef def;
        def.Initialize(rb.m_constraintAnchor, body, at);
        joint = m_world->CreateJoint(&def);
    } else {
        b2Vec2 axis = frozenX ? b2Vec2(0.0f, 1.0f) : b2Vec2(1.0f, 0.0f);  // the axis left free
        // Both joints keep the body on a line through the anchor. The prismatic one also locks the
        // angle while the wheel joint lets it turn, and zero stiffness and damping switch off the
        // wheel's spring, so sliding along the line is free.
        if (frozenRotation) {
            b2PrismaticJointDef def;
            def.Initialize(rb.m_constraintAnchor, body, at, axis);
            joint = m_world->CreateJoint(&def);
        } else {
            b2WheelJointDef def;
            def.Initialize(rb.m_constraintAnchor, body, at, axis);
            def.stiffness = 0.0f;
            def.damping = 0.0f;
            joint = m_world->CreateJoint(&def);
        }
    }
    joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(&rb.m_constraintJoint);
    rb.m_constraintJoint = joint;
}

// ---- effectors and joints -------------------------------------------------------------------

void PhysicsWorld2D::AddEffector(Effector2D& effector) {
    if (std::find(m_effectors.begin(), m_effectors.end(), &effector) != m_effectors.end()) return;
    m_effectors.push_back(&effector);
    // Worked out once and kept, so ApplyEffectors needs no cast per step and RemoveEffector counts
    // down by the same answer that was counted up here.
    effector.m_isPlatform = dynamic_cast<PlatformEffector2D*>(&effector) != nullptr;
    if (effector.m_isPlatform) ++m_platformCount;
}

void PhysicsWorld2D::RemoveEffector(Effector2D& effector) {
    auto it = std::find(m_effectors.begin(), m_effectors.end(), &effector);
    if (it == m_effectors.end()) return;
    m_effectors.erase(it);
    if (effector.m_isPlatform) --m_platformCount;
}

void PhysicsWorld2D::AddJoint(HingeJoint2D& joint) {
    if (std::find(m_joints.begin(), m_joints.end(), &joint) == m_joints.end()) m_joints.push_back(&joint);
    CreateJoint(joint);
}

void PhysicsWorld2D::RemoveJoint(HingeJoint2D& joint) {
    DestroyJoint(joint);
    std::erase(m_joints, &joint);
}

void PhysicsWorld2D::RebuildJoint(HingeJoint2D& joint) {
    DestroyJoint(joint);
    CreateJoint(joint);
}

void PhysicsWorld2D::DestroyJoint(HingeJoint2D& joint) {
    if (joint.m_joint && m_world) m_world->DestroyJoint(joint.m_joint);
    joint.m_joint = nullptr;
}

void PhysicsWorld2D::CreateJoint(HingeJoint2D& joint) {
    if (joint.m_joint) return;
    Rigidbody2D* own = nullptr;
    for (Rigidbody2D* rb : joint.gameObject().GetComponents<Rigidbody2D>()) {
        if (rb->m_registered) own = rb;
    }
    if (!own || !own->m_body) return;
    Rigidbody2D* other = joint.m_connectedBody.Get();
    // No connected body means the hinge hangs on the world through m_ground. One that is named but
    // not ready yet makes no joint at all, and Simulate tries again.
    b2Body* bodyB = m_ground;
    if (other) {
        if (!other->m_registered || !other->m_body || other == own) return;
        bodyB = other->m_body;
    }
    // The joint's zero angle is the bodies' pose now, so catch up with moved Transforms first.
    for (Rigidbody2D* rb : {own, other}) {
        // The changed flag is left set, so the next SyncTransforms still runs for this Transform,
        // its colliders and the written pose.
        if (rb && rb->transform().hasChanged()) {
            Pose pose = PoseOf(rb->transform());
            if (!pose.valid) continue;
            rb->m_body->SetTransform({pose.x, pose.y}, pose.angle);
            BodyMoved(*rb->m_body);
        }
    }
    Vector2 worldAnchor = joint.transform().TransformPoint(joint.m_anchor);
    // Places the other anchor so that both ends coincide now: with the other body at (2, 0),
    // unturned and unscaled, and the hinge at world (3, 1), the connected anchor becomes (1, 1).
    // Otherwise the given anchor stands, and the solver pulls the two points together.
    if (joint.m_autoConfigureConnectedAnchor) {
        joint.m_connectedAnchor = other ? Vector2(other->transform().InverseTransformPoint(worldAnchor)) : worldAnchor;
    }
    Vector2 connectedWorld =
        other ? Vector2(other->transform().TransformPoint(joint.m_connectedAnchor)) : joint.m_connectedAnchor;
    b2RevoluteJointDef def;
    def.bodyA = own->m_body;
    def.bodyB = bodyB;
    // Local points are taken through the Box2D bodies and not the Transforms, because a body's
    // frame carries no scale.
    def.localAnchorA = own->m_body->GetLocalPoint(ToB2(worldAnchor));
    def.localAnchorB = bodyB->GetLocalPoint(ToB2(connectedWorld));
    // Makes the present pose the joint's zero, from which the limits are counted: with own at 30
    // degrees and the other at 50 the reference is 20, and 50 - 30 - 20 = 0.
    def.referenceAngle = bodyB->GetAngle() - own->m_body->GetAngle();
    def.collideConnected = joint.m_enableCollision;
    def.enableLimit = joint.m_useLimits;
    // Limits given the wrong way round are put in order, as Box2D asserts that the lower angle is
    // not above the upper one.
    def.lowerAngle = std::min(joint.m_limits.min, joint.m_limits.max) * Mathf::DEG_2_RAD;
    def.upperAngle = std::max(joint.m_limits.min, joint.m_limits.max) * Mathf::DEG_2_RAD;
    def.enableMotor = joint.m_useMotor;
    def.motorSpeed = joint.m_motor.motorSpeed * Mathf::DEG_2_RAD;
    def.maxMotorTorque = joint.m_motor.maxMotorTorque;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&joint.m_joint);
    joint.m_joint = m_world->CreateJoint(&def);
}

}  // namespace engine
