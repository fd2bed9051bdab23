#pragma once

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/ContactPoint2D.h"

class b2Contact;

namespace engine {

class Collider2D;
class Component;
class PhysicsWorld2D;
class Scene;

/// Keeps the touching pairs of colliders and turns them into the contact callbacks.
///
/// Box2D reports touching per pair of shapes; a pair of colliders touches while any pair of
/// their shapes does. After each physics step every touching pair gets Enter (first step) or
/// Stay (each later step), and every pair that stopped touching gets Exit, on both sides.
/// Exits are delivered first, then enters, then stays. A collider that leaves the world
/// (disabled, its object deactivated or destroyed, its scene unloaded) ends its pairs at once:
/// the other side gets Exit right away while the leaving collider still exists, and the leaving
/// side too when its object is still active. A side gets Exit only after it got Enter.
///
/// Callbacks go to every component of the collider's own object (also disabled ones) except
/// the physics components. Events are collected before any is delivered; each delivery checks
/// that both colliders and the receiving component still exist, so callbacks may destroy,
/// disable or deactivate anything.
class ContactDispatcher2D final : public b2ContactListener {
public:
    explicit ContactDispatcher2D(PhysicsWorld2D& world) : m_world(world) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    /// After a physics step: collects and delivers enter, stay and exit callbacks.
    void Dispatch();
    /// A collider is leaving the world (its shapes are already gone): ends its pairs now.
    void ColliderLeaving(Collider2D& collider);
    /// Forgets a collider's pairs without callbacks.
    void Forget(Collider2D& collider);
    /// Ends the pairs of a scene's colliders; colliders of other scenes get Exit.
    void SceneUnloading(Scene& scene);
    /// Drops everything (the world is going away).
    void Clear();
    /// A collider left the world or is going away: events about it must be checked again.
    void NoteColliderGone() { ++m_changes; }
    /// True while a shape of the collider is in a contact a one-way platform has decided on.
    bool HasOneWayContacts(const Collider2D& collider) const;
    /// True while callbacks are being delivered.
    bool delivering() const { return m_depth > 0; }

    /// True while the two colliders touch (solid or trigger).
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    /// Calls f(other) for every collider touching `collider`.
    template <class F>
    void ForEachTouching(const Collider2D& collider, F&& f) const;
    /// The contact points between `self` and `other`, seen from `self`. Appends to `out`.
    void AppendContactPoints(const Collider2D& self, const Collider2D& other, std::vector<ContactPoint2D>& out) const;

private:
    struct PairKey {
        uint64_t a = 0;
        uint64_t b = 0;
        bool trigger = false;
        bool operator==(const PairKey&) const = default;
    };
    struct PairKeyHash {
        size_t operator()(const PairKey& k) const noexcept {
            uint64_t h = k.a * 0x9E3779B97F4A7C15ull ^ (k.b + 0x7F4A7C159E3779B9ull + (k.a << 6) + (k.a >> 2));
            return static_cast<size_t>(h ^ (k.trigger ? 0x51ED27u : 0u));
        }
    };
    struct Pair {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        int touching = 0;
        std::vector<b2Contact*> contacts;  // solid shape contacts that count as touching
        bool enteredA = false;
        bool enteredB = false;
    };
    enum class Kind { Enter, Stay, Exit };
    /// The bit of a hook in Collider2D::Receiver::hooks: trigger enter, stay, exit, then the
    /// collision ones.
    static constexpr uint8_t HookBit(bool trigger, Kind kind) {
        return static_cast<uint8_t>(1u << ((trigger ? 0 : 3) + static_cast<int>(kind)));
    }
    struct Event {
        Kind kind;
        bool trigger;
        bool selfIsA;
        PairKey key;
        ObjectId self;
        ObjectId other;
    };
    enum class OneWay : int8_t { Undecided, Reported, Passing };

    /// The hooks `c`'s class overrides, as HookBit bits.
    static uint8_t HooksOf(const Component& c);
    static PairKey KeyOf(const Collider2D& x, const Collider2D& y, bool trigger);
    Pair& Touch(Collider2D& x, Collider2D& y, bool trigger);
    void Report(b2Contact* contact, Collider2D& x, Collider2D& y);
    void Untouch(b2Contact* contact, Collider2D& x, Collider2D& y, bool trigger);
    void ErasePair(std::unordered_map<PairKey, Pair, PairKeyHash>::iterator it);
    void QueueExits(const PairKey& key, const Pair& pair, bool sideA, bool sideB, std::vector<Event>& out);
    bool HasReceivers(Collider2D& collider);
    /// Lists the collider's receivers for this step; true when there are any.
    bool GatherReceivers(Collider2D& collider);
    void Deliver(const std::vector<Event>& events);
    /// Delivers events collected when the count of pair changes was `collectedAt`: once it has
    /// moved on, each event is checked before it is delivered.
    void Deliver(const std::vector<Event>& events, uint64_t collectedAt);
    void DeliverOne(const Event& event, uint64_t& checkedAt);
    bool Deliverable(const Event& event, Collider2D*& self, Collider2D*& other) const;

    PhysicsWorld2D& m_world;
    std::unordered_map<PairKey, Pair, PairKeyHash> m_pairs;
    std::unordered_map<b2Contact*, OneWay> m_oneWay;
    std::vector<Event> m_exits;
    std::vector<Event> m_enters;
    std::vector<Event> m_stays;
    uint64_t m_step = 0;
    uint64_t m_changes = 0;  // pairs erased and colliders gone so far
    int m_depth = 0;
};

template <class F>
void ContactDispatcher2D::ForEachTouching(const Collider2D& collider, F&& f) const {
    for (const auto& [key, pair] : m_pairs) {
        if (pair.touching <= 0) continue;
        if (pair.a == &collider)
            f(*pair.b);
        else if (pair.b == &collider)
            f(*pair.a);
    }
}

}  // namespace engine
