/*
 * Gives the physics tests a fixture with a fixed time step, helpers that build box objects, and a
 * component that records contact callbacks. A test creates boxes, attaches a ContactLog where it
 * wants contacts counted, and steps the harness. The callbacks then fill a static table keyed by
 * object name, which ContactLog::Of reads even after the object is destroyed. The fixture's
 * constructor empties that table, so counts do not carry over between tests.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"

namespace physics_test {

/// Callback counts of one kind (trigger or collision).
struct Counts {
    int enter = 0, stay = 0, exit = 0;
    // World step of the latest enter and exit; 0 until one happens.
    uint64_t enterStep = 0, exitStep = 0;
    // Leaves the step numbers out, so a test can compare expected counts without knowing when the
    // contacts took place.
    bool operator==(const Counts& o) const { return enter == o.enter && stay == o.stay && exit == o.exit; }
};

inline std::ostream& operator<<(std::ostream& os, const Counts& c) {
    return os << "{enter " << c.enter << ", stay " << c.stay << ", exit " << c.exit << "}";
}

/// What one object received, kept by object name after the object is gone.
struct ContactRecord {
    Counts trigger, collision;
    // Overwritten by enter, stay and exit of both kinds, so it names the latest partner only.
    std::string lastOther;
};

/// Counts the contact callbacks its object gets.
class ContactLog final : public engine::Behaviour {
    ENGINE_COMPONENT(ContactLog)

    std::vector<engine::ContactPoint2D> lastContacts;
    std::function<void(ContactLog&, engine::Collider2D&)> onEnter;  // runs on either kind of enter
    // Like onEnter, runs for triggers and collisions alike.
    std::function<void(ContactLog&, engine::Collider2D&)> onExit;

    // Static rather than per component, which is what lets a record outlive its object.
    static std::map<std::string, ContactRecord>& Records() {
        static std::map<std::string, ContactRecord> records;
        return records;
    }
    // Returns a copy, a snapshot that later steps do not change. A name with no record yields zero
    // counts and an empty lastOther.
    static ContactRecord Of(const std::string& name) { return Records()[name]; }

    void OnTriggerEnter2D(engine::Collider2D& other) override { Enter(Mine().trigger, other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Stay(Mine().trigger, other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Exit(Mine().trigger, other); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        // Kept so that a test can inspect the points after the callback returns. Exits and
        // triggers leave the previous list in place.
        lastContacts = c.contacts();
        Enter(Mine().collision, *c.collider());
    }
    void OnCollisionStay2D(const engine::Collision2D& c) override {
        lastContacts = c.contacts();
        Stay(Mine().collision, *c.collider());
    }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Exit(Mine().collision, *c.collider()); }

private:
    // Looked up by the current name on each call, so two objects with the same name add to one
    // record, and a renamed object starts another.
    ContactRecord& Mine() { return Records()[name()]; }
    // Falls back to 0 when no world is active, so a callback arriving then is still counted.
    static uint64_t Step() {
        auto* world = engine::PhysicsWorld2D::Active();
        return world ? world->stepCount() : 0;
    }
    // The reference c stays valid through the second Mine() lookup, because std::map does not move
    // its elements when others are inserted.
    void Enter(Counts& c, engine::Collider2D& other) {
        ++c.enter;
        c.enterStep = Step();
        Mine().lastOther = other.gameObject().name;
        // Called last, so the callback sees counts, step and lastOther that already include this
        // contact.
        if (onEnter) onEnter(*this, other);
    }
    void Stay(Counts& c, engine::Collider2D& other) {
        ++c.stay;
        Mine().lastOther = other.gameObject().name;
    }
    void Exit(Counts& c, engine::Collider2D& other) {
        ++c.exit;
        c.exitStep = Step();
        Mine().lastOther = other.gameObject().name;
        if (onExit) onExit(*this, other);
    }
};

/// One fixed step per frame (0.02 s frames), physics installed.
class PhysicsTest : public ::testing::Test {
public:
    PhysicsTest() {
        // The harness member is initialised before this body runs, so it already exists when
        // physics is installed.
        engine::Physics2D::Install();
        ContactLog::Records().clear();
    }

    // 50 frames make one second of simulated time.
    engine::Harness harness{engine::Harness::Options{.frameSeconds = 0.02f}};

    /// An object with a box collider; with a body type, also a Rigidbody2D.
    static engine::GameObject& Box(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                                   const engine::RigidbodyType2D* type = nullptr, bool trigger = false,
                                   engine::Transform* parent = nullptr) {
        engine::GameObject& go = engine::GameObject::Create(name, parent);
        go.transform().SetPosition(position);
        // A null type adds no Rigidbody2D, which is how StaticBox makes fixed objects. The
        // position is set beforehand, so body and collider are added to an object already in
        // place.
        if (type) go.AddComponent<engine::Rigidbody2D>()->SetBodyType(*type);
        auto* box = go.AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }
    static engine::GameObject& StaticBox(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                                         bool trigger = false) {
        return Box(name, position, size, nullptr, trigger);
    }
    static engine::GameObject& DynamicBox(const std::string& name, engine::Vector2 position,
                                          engine::Vector2 size = {1, 1}, bool trigger = false) {
        // Box takes the type by pointer so that null can mean "no body"; the named constant
        // provides an address to pass.
        static const engine::RigidbodyType2D dynamic = engine::RigidbodyType2D::Dynamic;
        return Box(name, position, size, &dynamic, trigger);
    }
    static engine::GameObject& KinematicBox(const std::string& name, engine::Vector2 position,
                                            engine::Vector2 size = {1, 1}, bool trigger = false) {
        static const engine::RigidbodyType2D kinematic = engine::RigidbodyType2D::Kinematic;
        return Box(name, position, size, &kinematic, trigger);
    }
    // Static forms for test tables built outside a fixture.
    static engine::GameObject& StaticBoxFor(const std::string& n, engine::Vector2 p, engine::Vector2 s,
                                            bool t = false) {
        return StaticBox(n, p, s, t);
    }
    static engine::GameObject& DynamicBoxFor(const std::string& n, engine::Vector2 p, engine::Vector2 s = {1, 1},
                                             bool t = false) {
        return DynamicBox(n, p, s, t);
    }
    static engine::GameObject& KinematicBoxFor(const std::string& n, engine::Vector2 p, engine::Vector2 s = {1, 1},
                                               bool t = false) {
        return KinematicBox(n, p, s, t);
    }
    static ContactLog& Log(engine::GameObject& go) {
        auto* log = go.GetComponent<ContactLog>();
        // Reuses an existing log: a second one on the object would write to the same record and
        // double each count.
        return log ? *log : *go.AddComponent<ContactLog>();
    }
    // Needs an object that has a Rigidbody2D, so it is not for those made by StaticBox.
    static engine::Rigidbody2D& Body(engine::GameObject& go) { return *go.GetComponent<engine::Rigidbody2D>(); }
    // Needs an active world, unlike ContactLog::Step, which allows for none.
    static uint64_t Steps() { return engine::PhysicsWorld2D::Active()->stepCount(); }
};

}  // namespace physics_test
