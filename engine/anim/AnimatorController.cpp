/*
 * Builds an AnimatorController from JSON and answers lookups in it by name hash. Parse and Load
 * differ only in where the text comes from; both end in FromJson, which reads the parameters,
 * indexes them by hash and then reads the layers one by one. That order is required, because each
 * condition is stored as a parameter index obtained through FindParameter, and each transition as
 * indices into states its layer has already read. Unusable parameters, states, transitions and
 * layers are dropped with a warning, while a root that is not an object or that leaves no usable
 * layer yields a null controller.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/anim/JsonFields.h"

namespace engine {

namespace {

using nlohmann::json;

// Matches the exact lower-case word. On false `out` keeps its earlier value, so callers must test
// the result before using it.
bool ParseType(const std::string& text, AnimatorController::ParameterType& out) {
    using T = AnimatorController::ParameterType;
    if (text == "float")
        out = T::Float;
    else if (text == "int")
        out = T::Int;
    else if (text == "bool")
        out = T::Bool;
    else if (text == "trigger")
        out = T::Trigger;
    else
        return false;
    return true;
}

bool ParseMode(const std::string& text, AnimatorController::ConditionMode& out) {
    using M = AnimatorController::ConditionMode;
    if (text == "if")
        out = M::If;
    else if (text == "ifNot")
        out = M::IfNot;
    else if (text == "greater")
        out = M::Greater;
    else if (text == "less")
        out = M::Less;
    else if (text == "equals")
        out = M::Equals;
    else if (text == "notEqual")
        out = M::NotEqual;
    else
        return false;
    return true;
}

// Decides which tests make sense for a parameter type. Floats have no equality test, so "equals"
// on a float is refused and the transition holding it is dropped. A condition that omits its mode
// is read as "if", which fits only bools and triggers.
bool ModeFits(AnimatorController::ConditionMode mode, AnimatorController::ParameterType type) {
    using M = AnimatorController::ConditionMode;
    using T = AnimatorController::ParameterType;
    switch (type) {
        case T::Bool:
        case T::Trigger:
            return mode == M::If || mode == M::IfNot;
        case T::Float:
            return mode == M::Greater || mode == M::Less;
        case T::Int:
            return mode == M::Greater || mode == M::Less || mode == M::Equals || mode == M::NotEqual;
    }
    return false;
}

// ---- Reading the JSON form, one part at a time ---------------------------------------------

using Controller = AnimatorController;

// The contains() test has to come first: operator[] on a const json object requires the key to
// exist. contains() is also false for a value that is not an object, so array elements can be
// passed here unchecked.
bool HasArray(const json& object, const char* key) { return object.contains(key) && object[key].is_array(); }

// A parameter's default, read by its type (a trigger has none).
void ReadDefault(const JsonFields& in, const json& p, Controller::Parameter& parameter) {
    switch (parameter.type) {
        case Controller::ParameterType::Float:
            parameter.defaultFloat = in.Float(p, "default", 0.0f);
            break;
        case Controller::ParameterType::Int:
            parameter.defaultInt = in.Int(p, "default", 0);
            break;
        case Controller::ParameterType::Bool:
            parameter.defaultBool = in.Bool(p, "default", false);
            break;
        case Controller::ParameterType::Trigger:
            break;
    }
}

// The state machine's parameters; one without a name, of an unknown type or named twice is skipped.
std::vector<Controller::Parameter> ReadParameters(const JsonFields& in, const json& root) {
    std::vector<Controller::Parameter> parameters;
    if (!HasArray(root, "parameters")) return parameters;
    for (const auto& p : root["parameters"]) {
        Controller::Parameter parameter;
        parameter.name = in.String(p, "name", "");
        std::string type = in.String(p, "type", "float");
        if (parameter.name.empty() || !ParseType(type, parameter.type)) {
            in.Warn("parameter '" + parameter.name + "' has no name or an unknown type '" + type + "'; skipped");
            continue;
        }
        parameter.nameHash = Controller::Hash(parameter.name);
        // Compares hashes, not names, because FindParameter sees nothing but the hash. Two
        // different names with the same hash therefore count as a duplicate too, which keeps
        // hashes unique in the list.
        const bool twice = std::any_of(parameters.begin(), parameters.end(), [&](const Controller::Parameter& other) {
            return other.nameHash == parameter.nameHash;
        });
        if (twice) {
            in.Warn("parameter '" + parameter.name + "' is defined twice; the second was skipped");
            continue;
        }
        // Must follow ParseType, since the parameter's type selects which default is read.
        ReadDefault(in, p, parameter);
        parameters.push_back(std::move(parameter));
    }
    return parameters;
}

// One state of a layer; false for a state without a name.
bool ReadState(const JsonFields& in, const json& s, const std::string& layerName, Controller::State& state) {
    state.name = in.String(s, "name", "");
    if (state.name.empty()) {
        in.Warn("layer '" + layerName + "': a state without a name was skipped");
        return false;
    }
    state.shortNameHash = Controller::Hash(state.name);
    // A state can be found by either hash: state "Run" in layer "Base" answers to "Run" and to
    // "Base.Run".
    state.fullPathHash = Controller::Hash(layerName + "." + state.name);
    state.tag = in.String(s, "tag", "");
    state.tagHash = Controller::Hash(state.tag);
    state.animation = in.String(s, "animation", "");
    state.loop = in.Bool(s, "loop", true);
    state.speed = in.Float(s, "speed", 1.0f);
    state.length = std::max(in.Float(s, "length", 0.0f), 0.0f);
    if (HasArray(s, "behaviours")) {
        for (const auto& b : s["behaviours"]) {
            // Entries that are not strings are passed over without a warning.
            if (b.is_string()) state.behaviours.push_back(b.get<std::string>());
        }
    }
    return true;
}

// Exact name match within one layer, or -1. If two states share a name, the first one is found.
int StateIndex(const Controller::Layer& layer, const std::string& stateName) {
    for (size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

// A transition's conditions; false when one names an unknown parameter or a mode that does not fit it.
bool ReadConditions(const JsonFields& in, const json& t, const Controller& controller, const std::string& layerName,
                    Controller::Transition& out) {
    // No conditions is acceptable here; ReadTransition then insists on an exit time.
    if (!HasArray(t, "conditions")) return true;
    for (const auto& c : t["conditions"]) {
        std::string parameter = in.String(c, "parameter", "");
        std::string mode = in.String(c, "mode", "if");
        Controller::Condition condition;
        condition.parameter = controller.FindParameter(Controller::Hash(parameter));
        bool known = condition.parameter >= 0 && ParseMode(mode, condition.mode);
        // `known` guards the array access: for an unknown parameter the index is -1, which the
        // cast would turn into a huge subscript.
        if (!known ||
            !ModeFits(condition.mode, controller.parameters()[static_cast<size_t>(condition.parameter)].type)) {
            in.Warn("layer '" + layerName + "': the condition '" + parameter + " " + mode +
                    "' names an unknown parameter or a mode that does not fit it; the transition was skipped");
            // One bad condition drops the whole transition, since without it the transition would
            // fire more readily than the data says. `out` may already hold earlier conditions, so
            // the caller has to discard it.
            return false;
        }
        condition.threshold = in.Float(c, "threshold", 0.0f);
        out.conditions.push_back(condition);
    }
    return true;
}

// One transition of a layer (`any`: from any state); false when it is to be skipped.
bool ReadTransition(const JsonFields& in, const json& t, bool any, const Controller& controller,
                    const Controller::Layer& layer, Controller::Transition& out) {
    std::string to = in.String(t, "to", "");
    out.to = StateIndex(layer, to);
    if (out.to < 0) {
        in.Warn("layer '" + layer.name + "': a transition to the unknown state '" + to + "' was skipped");
        return false;
    }
    if (!any) {
        std::string from = in.String(t, "from", "");
        out.from = StateIndex(layer, from);
        if (out.from < 0) {
            in.Warn("layer '" + layer.name + "': a transition from the unknown state '" + from + "' was skipped");
            return false;
        }
    }
    out.hasExitTime = in.Bool(t, "hasExitTime", false);
    // Only the lower end is clamped. Exit times are in passes of the state, so a missing value of
    // 1 means the end of the first pass and 2.5 stays 2.5.
    out.exitTime = std::max(in.Float(t, "exitTime", 1.0f), 0.0f);
    out.duration = std::max(in.Float(t, "duration", 0.0f), 0.0f);
    out.offset = std::max(in.Float(t, "offset", 0.0f), 0.0f);
    out.canTransitionToSelf = in.Bool(t, "canTransitionToSelf", false);
    if (!ReadConditions(in, t, controller, layer.name, out)) return false;
    // Such a transition would have nothing to wait for.
    if (out.conditions.empty() && !out.hasExitTime) {
        in.Warn("layer '" + layer.name + "': a transition to '" + to +
                "' has neither conditions nor an exit time; skipped");
        return false;
    }
    return true;
}

// The any-state transitions, then the transitions between states (listed on their source state).
void ReadTransitions(const JsonFields& in, const json& l, const Controller& controller, Controller::Layer& layer) {
    if (HasArray(l, "anyState")) {
        for (const auto& t : l["anyState"]) {
            Controller::Transition transition;
            if (ReadTransition(in, t, true, controller, layer, transition))
                layer.anyState.push_back(std::move(transition));
        }
    }
    if (HasArray(l, "transitions")) {
        for (const auto& t : l["transitions"]) {
            Controller::Transition transition;
            if (!ReadTransition(in, t, false, controller, layer, transition)) continue;
            // The state stores the index its transition is about to get, so this must run before
            // the push_back below: with two transitions already in the layer, the third is
            // recorded as 2. `from` is a valid index here because ReadTransition was called with
            // `any` false.
            layer.states[static_cast<size_t>(transition.from)].transitions.push_back(
                static_cast<int>(layer.transitions.size()));
            layer.transitions.push_back(std::move(transition));
        }
    }
}

// One layer: its states, default state and transitions; false for a layer without states.
bool ReadLayer(const JsonFields& in, const json& l, const Controller& controller, Controller::Layer& layer) {
    // The fallback number counts the layers accepted so far, as this one is not yet in the
    // controller. If the first layer was skipped, an unnamed second one becomes "Layer 0".
    layer.name = in.String(l, "name", "Layer " + std::to_string(controller.layers().size()));
    if (HasArray(l, "states")) {
        for (const auto& s : l["states"]) {
            Controller::State state;
            if (ReadState(in, s, layer.name, state)) layer.states.push_back(std::move(state));
        }
    }
    if (layer.states.empty()) {
        in.Warn("layer '" + layer.name + "' has no states; skipped");
        return false;
    }
    // front() is evaluated even when the key is present, so it relies on the check for empty
    // states above.
    std::string defaultState = in.String(l, "defaultState", layer.states.front().name);
    layer.defaultState = StateIndex(layer, defaultState);
    if (layer.defaultState < 0) {
        in.Warn("layer '" + layer.name + "': unknown default state '" + defaultState + "'; using the first");
        layer.defaultState = 0;
    }
    ReadTransitions(in, l, controller, layer);
    return true;
}

}  // namespace

// Table-driven CRC-32, one byte at a time; the table is built on the first call. The result is
// often negative as an int: "123456789" gives 0xCBF43926, whose top bit is set. Code that derives
// an index from a hash must therefore go through uint32_t.
int AnimatorController::Hash(std::string_view text) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (char ch : text) crc = table[(crc ^ static_cast<uint8_t>(ch)) & 0xFFu] ^ (crc >> 8);
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

void AnimatorController::IndexParameters() {
    // The reader keeps one parameter per hash, so each takes the first free slot from its own.
    size_t size = 8;
    while (size < 2 * m_parameters.size()) size *= 2;
    // The size is a power of two, so `& (size - 1)` acts as a modulo, and at least twice the
    // parameter count: 4 parameters get 8 slots, 5 get 16. At least half the slots thus stay -1,
    // which FindParameter needs in order to stop.
    m_parameterSlots.assign(size, -1);
    for (size_t i = 0; i < m_parameters.size(); ++i) {
        // On a collision the search moves to the next slot and wraps: with 8 slots, a second hash
        // landing on 7 goes to 0 if that is free.
        size_t slot = static_cast<uint32_t>(m_parameters[i].nameHash) & (size - 1);
        while (m_parameterSlots[slot] >= 0) slot = (slot + 1) & (size - 1);
        m_parameterSlots[slot] = static_cast<int>(i);
    }
}

int AnimatorController::FindParameter(int nameHash) const {
    // Without this check an empty table would make the mask wrap around to the largest size_t.
    if (m_parameterSlots.empty()) return -1;
    const size_t mask = m_parameterSlots.size() - 1;
    // Has no bound of its own; it ends at a match or at one of the free slots that IndexParameters
    // leaves.
    for (size_t slot = static_cast<uint32_t>(nameHash) & mask;; slot = (slot + 1) & mask) {
        int index = m_parameterSlots[slot];
        // A free slot holds -1, which doubles as the "not found" result.
        if (index < 0 || m_parameters[static_cast<size_t>(index)].nameHash == nameHash) return index;
    }
}

int AnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(m_layers.size())) return -1;
    const auto& states = m_layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].shortNameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json& root, const std::string& name) {
    JsonFields in("animator '" + name + "'");
    if (!root.is_object()) {
        in.Error("the data is not a JSON object");
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>(name);
    controller->m_parameters = ReadParameters(in, root);
    // Has to run before any layer is read, as FindParameter reports every name as unknown until
    // the slots are filled.
    controller->IndexParameters();
    if (!root.contains("layers") || !root["layers"].is_array() || root["layers"].empty()) {
        in.Error("no layers");
        return nullptr;
    }
    for (const auto& l : root["layers"]) {
        Layer layer;
        // Skipped layers leave no gap: if the second of three is dropped, the third gets index 1.
        if (ReadLayer(in, l, *controller, layer)) controller->m_layers.push_back(std::move(layer));
    }
    if (controller->m_layers.empty()) {
        in.Error("no usable layers");
        return nullptr;
    }
    return controller;
}

// `name` labels the messages and is handed to the controller; it need not occur in the text.
std::shared_ptr<AnimatorController> AnimatorController::Parse(const std::string& text, const std::string& name) {
    json root;
    if (!JsonFields::Parse(text, root, "animator '" + name + "'")) return nullptr;
    return FromJson(root, name);
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path, const std::string& name) {
    json root;
    if (!JsonFields::Load(path, root)) return nullptr;
    return FromJson(root, name);
}

}  // namespace engine
