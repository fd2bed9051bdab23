#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/anim/JsonFields.h"

namespace engine {

namespace {

using nlohmann::json;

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

}  // namespace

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

int AnimatorController::FindParameter(int nameHash) const {
    for (size_t i = 0; i < m_parameters.size(); ++i) {
        if (m_parameters[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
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

    if (root.contains("parameters") && root["parameters"].is_array()) {
        for (const auto& p : root["parameters"]) {
            Parameter parameter;
            parameter.name = in.String(p, "name", "");
            std::string type = in.String(p, "type", "float");
            if (parameter.name.empty() || !ParseType(type, parameter.type)) {
                in.Warn("parameter '" + parameter.name + "' has no name or an unknown type '" + type + "'; skipped");
                continue;
            }
            parameter.nameHash = Hash(parameter.name);
            if (controller->FindParameter(parameter.nameHash) >= 0) {
                in.Warn("parameter '" + parameter.name + "' is defined twice; the second was skipped");
                continue;
            }
            switch (parameter.type) {
                case ParameterType::Float:
                    parameter.defaultFloat = in.Float(p, "default", 0.0f);
                    break;
                case ParameterType::Int:
                    parameter.defaultInt = in.Int(p, "default", 0);
                    break;
                case ParameterType::Bool:
                    parameter.defaultBool = in.Bool(p, "default", false);
                    break;
                case ParameterType::Trigger:
                    break;
            }
            controller->m_parameters.push_back(std::move(parameter));
        }
    }

    if (!root.contains("layers") || !root["layers"].is_array() || root["layers"].empty()) {
        in.Error("no layers");
        return nullptr;
    }
    for (const auto& l : root["layers"]) {
        Layer layer;
        layer.name = in.String(l, "name", "Layer " + std::to_string(controller->m_layers.size()));
        if (l.contains("states") && l["states"].is_array()) {
            for (const auto& s : l["states"]) {
                State state;
                state.name = in.String(s, "name", "");
                if (state.name.empty()) {
                    in.Warn("layer '" + layer.name + "': a state without a name was skipped");
                    continue;
                }
                state.shortNameHash = Hash(state.name);
                state.fullPathHash = Hash(layer.name + "." + state.name);
                state.tag = in.String(s, "tag", "");
                state.tagHash = Hash(state.tag);
                state.animation = in.String(s, "animation", "");
                state.loop = in.Bool(s, "loop", true);
                state.speed = in.Float(s, "speed", 1.0f);
                state.length = std::max(in.Float(s, "length", 0.0f), 0.0f);
                if (s.contains("behaviours") && s["behaviours"].is_array()) {
                    for (const auto& b : s["behaviours"]) {
                        if (b.is_string()) state.behaviours.push_back(b.get<std::string>());
                    }
                }
                layer.states.push_back(std::move(state));
            }
        }
        if (layer.states.empty()) {
            in.Warn("layer '" + layer.name + "' has no states; skipped");
            continue;
        }
        auto stateIndex = [&](const std::string& stateName) {
            for (size_t i = 0; i < layer.states.size(); ++i) {
                if (layer.states[i].name == stateName) return static_cast<int>(i);
            }
            return -1;
        };
        std::string defaultState = in.String(l, "defaultState", layer.states.front().name);
        layer.defaultState = stateIndex(defaultState);
        if (layer.defaultState < 0) {
            in.Warn("layer '" + layer.name + "': unknown default state '" + defaultState + "'; using the first");
            layer.defaultState = 0;
        }
        auto readTransition = [&](const json& t, bool any, Transition& out) {
            std::string to = in.String(t, "to", "");
            out.to = stateIndex(to);
            if (out.to < 0) {
                in.Warn("layer '" + layer.name + "': a transition to the unknown state '" + to + "' was skipped");
                return false;
            }
            if (!any) {
                std::string from = in.String(t, "from", "");
                out.from = stateIndex(from);
                if (out.from < 0) {
                    in.Warn("layer '" + layer.name + "': a transition from the unknown state '" + from +
                            "' was skipped");
                    return false;
                }
            }
            out.hasExitTime = in.Bool(t, "hasExitTime", false);
            out.exitTime = std::max(in.Float(t, "exitTime", 1.0f), 0.0f);
            out.duration = std::max(in.Float(t, "duration", 0.0f), 0.0f);
            out.offset = std::max(in.Float(t, "offset", 0.0f), 0.0f);
            out.canTransitionToSelf = in.Bool(t, "canTransitionToSelf", false);
            if (t.contains("conditions") && t["conditions"].is_array()) {
                for (const auto& c : t["conditions"]) {
                    std::string parameter = in.String(c, "parameter", "");
                    std::string mode = in.String(c, "mode", "if");
                    Condition condition;
                    condition.parameter = controller->FindParameter(Hash(parameter));
                    bool known = condition.parameter >= 0 && ParseMode(mode, condition.mode);
                    if (!known || !ModeFits(condition.mode,
                                            controller->m_parameters[static_cast<size_t>(condition.parameter)].type)) {
                        in.Warn(
                            "layer '" + layer.name + "': the condition '" + parameter + " " + mode +
                            "' names an unknown parameter or a mode that does not fit it; the transition was skipped");
                        return false;
                    }
                    condition.threshold = in.Float(c, "threshold", 0.0f);
                    out.conditions.push_back(condition);
                }
            }
            if (out.conditions.empty() && !out.hasExitTime) {
                in.Warn("layer '" + layer.name + "': a transition to '" + to +
                        "' has neither conditions nor an exit time; skipped");
                return false;
            }
            return true;
        };
        if (l.contains("anyState") && l["anyState"].is_array()) {
            for (const auto& t : l["anyState"]) {
                Transition transition;
                if (readTransition(t, true, transition)) layer.anyState.push_back(std::move(transition));
            }
        }
        if (l.contains("transitions") && l["transitions"].is_array()) {
            for (const auto& t : l["transitions"]) {
                Transition transition;
                if (!readTransition(t, false, transition)) continue;
                layer.states[static_cast<size_t>(transition.from)].transitions.push_back(
                    static_cast<int>(layer.transitions.size()));
                layer.transitions.push_back(std::move(transition));
            }
        }
        controller->m_layers.push_back(std::move(layer));
    }
    if (controller->m_layers.empty()) {
        in.Error("no usable layers");
        return nullptr;
    }
    return controller;
}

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
