/*
 * Gives tests three small components that hold plain values, references and lists, along with a
 * journal they all write to. Each component's Fields passes its members by name to a visitor, and
 * its hooks append a line to the journal, so a test can check both the values a component received
 * and the order in which hooks ran.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace assets_tests {

// Every hook a test component gets, in order, as "<object>.<Type>.<Hook>".
inline std::vector<std::string>& Journal() {
    // One vector serves the whole program, because the function is inline and the static is local
    // to it. Entries pile up across tests in the same process until a test clears them.
    static std::vector<std::string> journal;
    return journal;
}

struct Waypoint {
    engine::Vector2 point;
    float wait = 0.0f;
    void Fields(engine::FieldVisitor& v) {
        v.Field("point", point);
        v.Field("wait", wait);
    }
};

// A walking monster with a reference into its own template and a few kinds of fields.
class Mover final : public engine::Behaviour {
    ENGINE_COMPONENT(Mover)
    float m_speed = 1.0f;
    int m_health = 10;
    std::string m_label = "mover";
    engine::Ref<engine::GameObject> m_gun;
    std::vector<Waypoint> m_route;
    // Left out of Fields, so a visitor neither reads nor sets it.
    bool gunSetAtAwake = false;

    void Fields(engine::FieldVisitor& v) override {
        v.Field("m_speed", m_speed);
        v.Field("m_health", m_health);
        v.Field("m_label", m_label);
        v.Field("m_gun", m_gun);
        v.Field("m_route", m_route);
    }
    void Awake() override {
        // Takes a snapshot, since looking at m_gun after Awake could not tell whether the
        // reference was there in time.
        gunSetAtAwake = static_cast<bool>(m_gun);
        Journal().push_back(gameObject().name + ".Mover.Awake");
    }
    void OnDestroy() override { Journal().push_back(gameObject().name + ".Mover.OnDestroy"); }
};

class Gun final : public engine::Behaviour {
    ENGINE_COMPONENT(Gun)
    int m_damage = 1;
    // Refers to a component, where Mover::m_gun refers to an object, so the two can point at each
    // other in a cycle.
    engine::Ref<Mover> m_owner;
    void Fields(engine::FieldVisitor& v) override {
        v.Field("m_damage", m_damage);
        v.Field("m_owner", m_owner);
    }
    void Awake() override { Journal().push_back(gameObject().name + ".Gun.Awake"); }
};

// A door that needs a key object and lists the switches that open it.
class Door final : public engine::Behaviour {
    ENGINE_COMPONENT(Door)
    engine::Ref<engine::GameObject> m_key;
    engine::Ref<Door> m_twin;
    std::vector<engine::Ref<engine::GameObject>> m_switches;
    void Fields(engine::FieldVisitor& v) override {
        v.Field("m_key", m_key);
        v.Field("m_twin", m_twin);
        v.Field("m_switches", m_switches);
    }
    void Awake() override { Journal().push_back(gameObject().name + ".Door.Awake"); }
    void OnDestroy() override { Journal().push_back(gameObject().name + ".Door.OnDestroy"); }
};

inline void RegisterTestComponents() {
    engine::ComponentRegistry::Register<Mover>();
    engine::ComponentRegistry::Register<Gun>();
    engine::ComponentRegistry::Register<Door>();
}

}  // namespace assets_tests
