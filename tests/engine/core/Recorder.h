/*
 * Turns the life-cycle calls a component receives into lines such as "r.Awake", so that a test can
 * compare the order of hooks across objects. The hooks pass their name to Note, which appends it
 * to one journal shared by all instances; the label tells the instances apart.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

// A component that writes every life-cycle hook it gets into a shared journal.
class Recorder final : public engine::Behaviour {
    ENGINE_COMPONENT(Recorder)

    static std::vector<std::string>& Journal() {
        // Lives as long as the process, so entries stay until somebody clears the vector through
        // the returned reference.
        static std::vector<std::string> journal;
        return journal;
    }

    std::string label = "r";
    // Silences just the three per-frame hooks.
    bool logFrames = true;

    void Fields(engine::FieldVisitor& v) override { v.Field("label", label); }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (logFrames) Note("FixedUpdate");
    }
    void Update() override {
        if (logFrames) Note("Update");
    }
    void LateUpdate() override {
        if (logFrames) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) { Journal().push_back(label + "." + hook); }
};
