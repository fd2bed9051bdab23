/*
 * Turns Box2D's contact callbacks into enter, stay and exit calls on components. BeginContact,
 * PreSolve and EndContact only keep the table of touching pairs up to date; Dispatch later walks
 * that table, queues events and delivers them. Contacts with a platform wait in m_oneWay until
 * PreSolve decides whether they collide. Erasing a pair raises m_changes, which tells a delivery
 * under way that its remaining events must be checked again. Events name colliders by id, because
 * callbacks may destroy them.
 */
#include "engine/physics/ContactDispatcher2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/HookProbe.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// Ids that share an index but differ in generation stay apart: index 2 with generation 5 gives
// 0x0000000200000005.
uint64_t Packed(ObjectId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }

Vector2 ToVector(b2Vec2 v) { return {v.x, v.y}; }

// Kinds left out of the receiver lists. An object made up of these alone has no receivers, so no
// events are queued for its side.
bool IsPhysicsComponent(Component& c) {
    return dynamic_cast<Transform*>(&c) || dynamic_cast<Collider2D*>(&c) || dynamic_cast<Rigidbody2D*>(&c) ||
           dynamic_cast<Effector2D*>(&c) || dynamic_cast<HingeJoint2D*>(&c);
}

}  // namespace

// Sorting makes the key independent of the argument order: packed ids 7 and 3 give {3, 7} either
// way. The trigger flag is part of the key, so a solid and a trigger touch of the same two
// colliders are separate pairs.
ContactDispatcher2D::PairKey ContactDispatcher2D::KeyOf(const Collider2D& x, const Collider2D& y, bool trigger) {
    uint64_t a = Packed(x.id()), b = Packed(y.id());
    if (b < a) std::swap(a, b);
    return {a, b, trigger};
}

ContactDispatcher2D::Pair& ContactDispatcher2D::Touch(Collider2D& x, Collider2D& y, bool trigger) {
    PairKey key = KeyOf(x, y, trigger);
    auto [it, made] = m_pairs.try_emplace(key);
    if (made) {
        bool xFirst = Packed(x.id()) == key.a;
        it->second.a = xFirst ? &x : &y;
        it->second.b = xFirst ? &y : &x;
        // The counts let ColliderLeaving and Forget return at once for a collider in no pair,
        // without walking the table.
        ++x.m_pairCount;
        ++y.m_pairCount;
    }
    return it->second;
}

// Lowers both counts while the pair can still be read, and raises m_changes so that events
// collected earlier get checked. The iterator is dead afterwards, so a caller in a loop must step
// past it first.
void ContactDispatcher2D::ErasePair(std::unordered_map<PairKey, Pair, PairKeyHash>::iterator it) {
    ++m_changes;
    --it->second.a->m_pairCount;
    --it->second.b->m_pairCount;
    m_pairs.erase(it);
}

void ContactDispatcher2D::Report(b2Contact* contact, Collider2D& x, Collider2D& y) {
    Pair& pair = Touch(x, y, false);
    // Counts fixture contacts, not colliders: a capsule resting on a floor with its box and one
    // cap counts 2, and the touch lasts until both have ended.
    ++pair.touching;
    pair.contacts.push_back(contact);
}

// Leaves a pair at 0 in the table for Dispatch to remove. A touch that ends and starts again
// before the next Dispatch therefore keeps its entered flags and causes neither an exit nor a
// second enter.
void ContactDispatcher2D::Untouch(b2Contact* contact, Collider2D& x, Collider2D& y, bool trigger) {
    auto it = m_pairs.find(KeyOf(x, y, trigger));
    if (it == m_pairs.end()) return;  // forgotten already (scene unload, leaving collider)
    Pair& pair = it->second;
    if (pair.touching > 0) --pair.touching;
    // The pointer must go now: Box2D may free the contact after EndContact, and
    // AppendContactPoints would still read it.
    if (!trigger) std::erase(pair.contacts, contact);
}

void ContactDispatcher2D::BeginContact(b2Contact* contact) {
    Collider2D* x = PhysicsWorld2D::ColliderOf(contact->GetFixtureA());
    Collider2D* y = PhysicsWorld2D::ColliderOf(contact->GetFixtureB());
    if (!x || !y) return;
    // One sensor is enough to make it a trigger touch. Only the count is kept, as Box2D computes
    // no contact points for sensors.
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) {
        ++Touch(*x, *y, true).touching;
        return;
    }
    if (m_world.PlatformFor(*x) || m_world.PlatformFor(*y)) {
        m_oneWay[contact] = OneWay::Undecided;  // decided in PreSolve, where the normal is known
        return;
    }
    Report(contact, *x, *y);
}

void ContactDispatcher2D::EndContact(b2Contact* contact) {
    Collider2D* x = PhysicsWorld2D::ColliderOf(contact->GetFixtureA());
    Collider2D* y = PhysicsWorld2D::ColliderOf(contact->GetFixtureB());
    if (!x || !y) return;
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    if (!trigger && !m_oneWay.empty()) {
        auto it = m_oneWay.find(contact);
        if (it != m_oneWay.end()) {
            bool reported = it->second == OneWay::Reported;
            m_oneWay.erase(it);
            // An undecided or passing contact was never counted, so Untouch would take away a
            // count belonging to another contact of the same colliders.
            if (!reported) return;
        }
    }
    Untouch(contact, *x, *y, trigger);
}

// Decides a one-way contact once and holds to it until the contact ends. A passing one has to be
// disabled on each call, because Box2D enables a contact again whenever it updates it.
void ContactDispatcher2D::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (m_oneWay.empty()) return;
    auto it = m_oneWay.find(contact);
    if (it == m_oneWay.end() || it->second == OneWay::Reported) return;
    if (it->second == OneWay::Passing) {
        contact->SetEnabled(false);
        return;
    }
    Collider2D* x = PhysicsWorld2D::ColliderOf(contact->GetFixtureA());
    Collider2D* y = PhysicsWorld2D::ColliderOf(contact->GetFixtureB());
    if (!x || !y) return;
    // When both sides have a platform, the one of x decides and y is the rider.
    bool platformIsA = m_world.PlatformFor(*x) != nullptr;
    const PlatformEffector2D* platform = platformIsA ? m_world.PlatformFor(*x) : m_world.PlatformFor(*y);
    const Collider2D& rider = platformIsA ? *y : *x;
    bool collides = true;
    // For a rider on a layer the platform does not accept, collides stays true and the contact is
    // an ordinary solid one.
    if (platform && platform->AcceptsLayer(rider.gameObject().layer)) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        Vector2 normal = ToVector(manifold.normal);  // from A to B
        // The platform expects the normal pointing from itself to the rider. With the platform as
        // B, a Box2D normal of (0, -1) is passed as (0, 1).
        collides = platform->Collides(platformIsA ? normal : -normal);
    }
    if (collides) {
        it->second = OneWay::Reported;
        Report(contact, *x, *y);
    } else {
        it->second = OneWay::Passing;
        contact->SetEnabled(false);
    }
}

// Box2D lists contacts per body, so those of the body's other fixtures are skipped. Contacts
// already reported count as well, since their entry stays until EndContact.
bool ContactDispatcher2D::HasOneWayContacts(const Collider2D& collider) const {
    if (m_oneWay.empty()) return false;
    for (const b2Fixture* fixture : collider.m_fixtures) {
        for (const b2ContactEdge* edge = fixture->GetBody()->GetContactList(); edge; edge = edge->next) {
            const b2Contact* contact = edge->contact;
            if (contact->GetFixtureA() != fixture && contact->GetFixtureB() != fixture) continue;
            if (m_oneWay.count(const_cast<b2Contact*>(contact))) return true;
        }
    }
    return false;
}

uint8_t ContactDispatcher2D::HooksOf(const Component& c) {
    uint8_t hooks = 0;
    auto note = [&](bool overrides, bool trigger, Kind kind) { hooks |= overrides ? HookBit(trigger, kind) : 0; };
    note(HookProbe::Overrides(c, &Component::OnTriggerEnter2D), true, Kind::Enter);
    note(HookProbe::Overrides(c, &Component::OnTriggerStay2D), true, Kind::Stay);
    note(HookProbe::Overrides(c, &Component::OnTriggerExit2D), true, Kind::Exit);
    note(HookProbe::Overrides(c, &Component::OnCollisionEnter2D), false, Kind::Enter);
    note(HookProbe::Overrides(c, &Component::OnCollisionStay2D), false, Kind::Stay);
    note(HookProbe::Overrides(c, &Component::OnCollisionExit2D), false, Kind::Exit);
    return hooks;
}

// Asked for both sides of every pair at every step: the answer kept for this step is read
// here, inline, and only a collider met first in the step goes through GatherReceivers.
inline bool ContactDispatcher2D::HasReceivers(Collider2D& collider) {
    if (collider.m_receiverStep == m_step) return !collider.m_receivers.empty();
    return GatherReceivers(collider);
}

// Answers in stages of rising cost: an unchanged subtree revision, then an equal count with the
// known components alive, then a full rebuild. The step is stamped first, so this runs once per
// collider and step, and a component added after that is noticed only when m_step has moved on.
bool ContactDispatcher2D::GatherReceivers(Collider2D& collider) {
    collider.m_receiverStep = m_step;
    // Adding or removing a component moves its object's subtree revision: while it stands,
    // the object has the components the list was last found right for.
    const GameObject& object = collider.gameObject();
    if (collider.m_receiversRevision == object.subtreeRevision()) return !collider.m_receivers.empty();
    // Components never move between objects, so the same count with every known component
    // still alive means the same set: nothing to sort out again.
    bool same = object.componentCount() == collider.m_componentIds.size();
    for (size_t i = 0; same && i < collider.m_componentIds.size(); ++i)
        same = Object::IsAlive(collider.m_componentIds[i]);
    if (!same) {
        collider.m_componentIds.clear();
        collider.m_receivers.clear();
        collider.m_triggerStayReceiver = false;
        collider.m_collisionStayReceiver = false;
        for (Component* c : object.GetAllComponents()) {
            collider.m_componentIds.push_back(c->id());
            if (IsPhysicsComponent(*c)) continue;
            const uint8_t hooks = HooksOf(*c);
            // A component without contact hooks is listed too, with hooks 0: its side still gets
            // an enter event, which sets the entered flag though nothing is called.
            collider.m_receivers.push_back({c->id(), hooks});
            if (hooks & HookBit(true, Kind::Stay)) collider.m_triggerStayReceiver = true;
            if (hooks & HookBit(false, Kind::Stay)) collider.m_collisionStayReceiver = true;
        }
    }
    collider.m_receiversRevision = object.subtreeRevision();
    return !collider.m_receivers.empty();
}

// Queues an exit only for a side marked as entered, so a touch that began and ended between two
// dispatches is never heard of. Must run before ErasePair, as it reads the pair.
void ContactDispatcher2D::QueueExits(const PairKey& key, const Pair& pair, bool sideA, bool sideB,
                                     std::vector<Event>& out) {
    bool trigger = key.trigger;
    if (sideA && pair.enteredA && HasReceivers(*pair.a))
        out.push_back({Kind::Exit, trigger, true, key, pair.a->id(), pair.b->id()});
    if (sideB && pair.enteredB && HasReceivers(*pair.b))
        out.push_back({Kind::Exit, trigger, false, key, pair.b->id(), pair.a->id()});
}

void ContactDispatcher2D::Dispatch() {
    // A callback may lead back here; going on would clear the queues that the running Deliver is
    // still reading.
    if (m_depth > 0) return;
    ++m_step;
    m_exits.clear();
    m_enters.clear();
    m_stays.clear();
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        Pair& pair = it->second;
        const PairKey& key = it->first;
        if (pair.touching <= 0) {
            QueueExits(key, pair, true, true, m_exits);
            auto gone = it++;
            ErasePair(gone);
            continue;
        }
        for (int side = 0; side < 2; ++side) {
            Collider2D& self = side == 0 ? *pair.a : *pair.b;
            Collider2D& other = side == 0 ? *pair.b : *pair.a;
            bool& entered = side == 0 ? pair.enteredA : pair.enteredB;
            if (!HasReceivers(self)) {
                entered = true;  // nobody listens; later listeners see it as already touching
                continue;
            }
            // The flag is set on delivery, not here, so an enter that gets dropped leaves it
            // false. For a lasting touch, the first Dispatch queues an enter and the following
            // ones queue stays.
            if (!entered) {
                m_enters.push_back({Kind::Enter, key.trigger, side == 0, key, self.id(), other.id()});
            } else if (key.trigger ? self.m_triggerStayReceiver : self.m_collisionStayReceiver) {
                // A stay nobody overrides would do nothing: it is not queued at all.
                m_stays.push_back({Kind::Stay, key.trigger, side == 0, key, self.id(), other.id()});
            }
        }
        ++it;
    }
    // The enters and stays were collected before the exits run: an exit callback that switches
    // off or destroys a collider changes the pairs they name, so all three are checked against
    // the count of changes at collection.
    const uint64_t collectedAt = m_changes;
    Deliver(m_exits, collectedAt);
    Deliver(m_enters, collectedAt);
    Deliver(m_stays, collectedAt);
}

void ContactDispatcher2D::ColliderLeaving(Collider2D& collider) {
    if (collider.m_pairCount <= 0) return;
    // A local list, because this can run inside a callback while m_exits is being delivered. All
    // pairs of the collider are erased before the first exit goes out, so the callbacks no longer
    // find it touching and cannot disturb the loop.
    std::vector<Event> exits;
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        if (it->second.a != &collider && it->second.b != &collider) {
            ++it;
            continue;
        }
        QueueExits(it->first, it->second, true, true, exits);
        auto gone = it++;
        ErasePair(gone);
    }
    Deliver(exits);
}

// Drops the pairs without telling anyone. They hold plain pointers, so this has to happen while
// the collider still exists.
void ContactDispatcher2D::Forget(Collider2D& collider) {
    if (collider.m_pairCount <= 0) return;
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        auto current = it++;
        if (current->second.a == &collider || current->second.b == &collider) ErasePair(current);
    }
}

void ContactDispatcher2D::SceneUnloading(Scene& scene) {
    std::vector<Event> exits;
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        bool inA = &it->second.a->gameObject().scene() == &scene;
        bool inB = &it->second.b->gameObject().scene() == &scene;
        if (!inA && !inB) {
            ++it;
            continue;
        }
        // Only a side outside the unloading scene hears the exit: with a inside and b outside, b
        // alone is told. When both are inside, the pair goes silently.
        QueueExits(it->first, it->second, !inA, !inB, exits);
        auto gone = it++;
        ErasePair(gone);
    }
    Deliver(exits);
}

void ContactDispatcher2D::Clear() {
    // Sets the counts to 0 directly instead of going through ErasePair, and queues no exits. The
    // colliders in the table must still exist.
    for (auto& [key, pair] : m_pairs) {
        pair.a->m_pairCount = 0;
        pair.b->m_pairCount = 0;
    }
    m_pairs.clear();
    m_oneWay.clear();
    m_exits.clear();
    m_enters.clear();
    m_stays.clear();
}

void ContactDispatcher2D::Deliver(const std::vector<Event>& events) { Deliver(events, m_changes); }

void ContactDispatcher2D::Deliver(const std::vector<Event>& events, uint64_t collectedAt) {
    ++m_depth;
    // Shared by the whole list: once one event marks it outdated, the events after it are checked
    // in full.
    uint64_t checkedAt = collectedAt;
    for (size_t i = 0; i < events.size(); ++i) DeliverOne(events[i], checkedAt);
    --m_depth;
}

bool ContactDispatcher2D::Deliverable(const Event& e, Collider2D*& self, Collider2D*& other) const {
    self = static_cast<Collider2D*>(Object::Resolve(e.self));
    other = static_cast<Collider2D*>(Object::Resolve(e.other));
    if (!self || !other) return false;
    // An exit outlives its pair, so it needs only two existing colliders and an active receiving
    // object. Enters and stays also need both sides registered and the pair still in the table.
    if (e.kind == Kind::Exit) return self->gameObject().activeInHierarchy();
    return self->m_registered && other->m_registered && m_pairs.count(e.key) > 0;
}

void ContactDispatcher2D::DeliverOne(const Event& e, uint64_t& checkedAt) {
    Collider2D* self = nullptr;
    Collider2D* other = nullptr;
    // Nothing left the world since the events were collected: both sides are as they were.
    if (e.kind == Kind::Exit || checkedAt != m_changes) {
        if (!Deliverable(e, self, other)) return;
    } else {
        self = static_cast<Collider2D*>(Object::Resolve(e.self));
        other = static_cast<Collider2D*>(Object::Resolve(e.other));
    }
    if (e.kind == Kind::Enter) {
        // The lookup is not tested, relying on Deliverable or on m_changes having stood still
        // since collection. The flag is set before the callbacks run, because they may erase the
        // pair and leave the reference dangling.
        Pair& pair = m_pairs.find(e.key)->second;
        bool& entered = e.selfIsA ? pair.enteredA : pair.enteredB;
        if (entered) return;
        entered = true;
    }
    std::optional<Collision2D> collision;
    // The touched collider goes first, the receiver's own second. An exit passes false, which
    // keeps its contact list empty.
    if (!e.trigger) collision.emplace(*other, *self, e.kind != Kind::Exit);
    const uint8_t hook = HookBit(e.trigger, e.kind);
    for (size_t i = 0; i < self->m_receivers.size(); ++i) {
        // A class that does not override the hook would do nothing with it.
        if (!(self->m_receivers[i].hooks & hook)) continue;
        // An earlier callback may have destroyed this component, so it is looked up by id just
        // before its turn.
        auto* receiver = static_cast<Component*>(Object::Resolve(self->m_receivers[i].id));
        if (!receiver) continue;
        uint64_t before = m_changes;
        if (e.trigger) {
            switch (e.kind) {
                case Kind::Enter:
                    receiver->OnTriggerEnter2D(*other);
                    break;
                case Kind::Stay:
                    receiver->OnTriggerStay2D(*other);
                    break;
                case Kind::Exit:
                    receiver->OnTriggerExit2D(*other);
                    break;
            }
        } else {
            switch (e.kind) {
                case Kind::Enter:
                    receiver->OnCollisionEnter2D(*collision);
                    break;
                case Kind::Stay:
                    receiver->OnCollisionStay2D(*collision);
                    break;
                case Kind::Exit:
                    receiver->OnCollisionExit2D(*collision);
                    break;
            }
        }
        // The callback may have destroyed or switched off either side (or their objects).
        if (m_changes != before || e.kind == Kind::Exit) {
            // No count in use equals ~0, so the rest of the list gets the full check. Exits come
            // here after each callback, because destroying a collider that is in no pair does not
            // move m_changes.
            checkedAt = ~0ull;
            if (!Deliverable(e, self, other)) return;
        }
    }
}

bool ContactDispatcher2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
    for (bool trigger : {false, true}) {
        auto it = m_pairs.find(KeyOf(a, b, trigger));
        // An ended pair stays in the table until the next Dispatch, so finding it is not enough;
        // the count must be above 0.
        if (it != m_pairs.end() && it->second.touching > 0) return true;
    }
    return false;
}

void ContactDispatcher2D::AppendContactPoints(const Collider2D& self, const Collider2D& other,
                                              std::vector<ContactPoint2D>& out) const {
    // Looks for the solid pair only, so colliders that overlap as triggers add nothing.
    auto it = m_pairs.find(KeyOf(self, other, false));
    if (it == m_pairs.end()) return;
    for (b2Contact* contact : it->second.contacts) {
        const b2Manifold* manifold = contact->GetManifold();
        if (manifold->pointCount <= 0) continue;
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        // Box2D may have self on either side of each contact. If self is A and lies above the
        // other, its normal (0, -1) is turned into (0, 1), towards self.
        bool selfIsA = PhysicsWorld2D::ColliderOf(contact->GetFixtureA()) == &self;
        b2Body* selfBody = (selfIsA ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
        b2Body* otherBody = (selfIsA ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
        // Box2D's normal points from A to B; ours from the touched collider towards self.
        Vector2 normal = selfIsA ? -ToVector(world.normal) : ToVector(world.normal);
        for (int i = 0; i < manifold->pointCount; ++i) {
            ContactPoint2D point;
            point.point = ToVector(world.points[i]);
            point.normal = normal;
            point.separation = world.separations[i];
            point.normalImpulse = manifold->points[i].normalImpulse;
            point.tangentImpulse = manifold->points[i].tangentImpulse;
            // Taken at the contact point, so spin counts: another body turning in place at 2
            // rad/s, touched 0.5 below its centre by a still self, gives (1, 0).
            point.relativeVelocity = ToVector(otherBody->GetLinearVelocityFromWorldPoint(world.points[i]) -
                                              selfBody->GetLinearVelocityFromWorldPoint(world.points[i]));
            point.collider = const_cast<Collider2D*>(&other);
            point.otherCollider = const_cast<Collider2D*>(&self);
            point.rigidbody = other.attachedRigidbody();
            point.otherRigidbody = self.attachedRigidbody();
            out.push_back(point);
        }
    }
}

}  // namespace engine
