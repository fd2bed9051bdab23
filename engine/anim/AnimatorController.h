#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The data of an animation state machine, loaded from `content/animators/<name>.json`:
///
///     { "parameters": [ {"name": "IsFire", "type": "bool"}, {"name": "SpeedX", "type": "float", "default": 0},
///                       {"name": "Jump", "type": "trigger"}, {"name": "Wave", "type": "int"} ],
///       "layers": [ { "name": "Base Layer", "defaultState": "idle",
///         "states": [ {"name": "idle", "animation": "idle", "loop": true, "behaviours": ["StateMachineHandler"]},
///                     {"name": "fire", "animation": "fight_1_mix", "length": 0.5, "speed": 1, "tag": "attack"} ],
///         "anyState": [ {"to": "hit", "conditions": [{"parameter": "Hit", "mode": "if"}]} ],
///         "transitions": [ {"from": "idle", "to": "fire", "conditions": [{"parameter": "IsFire", "mode": "if"}]},
///                          {"from": "fire", "to": "idle", "hasExitTime": true, "exitTime": 1.0, "duration": 0.1} ] } ]
///                          }
///
/// Condition modes: if, ifNot (bool, trigger), greater, less (float, int), equals, notEqual (int).
/// A state's "animation" names the skeletal animation it drives; "length" (seconds) is the
/// state's length for exit times (default: that animation's length, else 1 s). Transitions may
/// have an exit time (normalised), a duration (seconds), an offset (normalised start in the
/// destination) and, for any-state ones, canTransitionToSelf (default false). A transition with
/// neither conditions nor an exit time is dropped with a warning.
class AnimatorController {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Parameter {
        std::string name;
        int nameHash = 0;
        ParameterType type = ParameterType::Float;
        float defaultFloat = 0.0f;
        int defaultInt = 0;
        bool defaultBool = false;
    };
    struct Condition {
        int parameter = 0;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 0.0f;
        float duration = 0.0f;
        float offset = 0.0f;
        bool canTransitionToSelf = false;
    };
    struct State {
        std::string name;
        int shortNameHash = 0;
        int fullPathHash = 0;
        std::string tag;
        int tagHash = 0;
        std::string animation;
        bool loop = true;
        float speed = 1.0f;
        float length = 0.0f;  // 0: from the animation, else 1 s
        std::vector<std::string> behaviours;
        std::vector<int> transitions;  // indices into Layer::transitions, in order
    };
    struct Layer {
        std::string name;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> anyState;
        std::vector<Transition> transitions;
    };

    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, const std::string& name);
    static std::shared_ptr<AnimatorController> Parse(const std::string& text, const std::string& name);
    static std::shared_ptr<AnimatorController> Load(const std::string& path, const std::string& name);

    explicit AnimatorController(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    const std::vector<Parameter>& parameters() const { return m_parameters; }
    const std::vector<Layer>& layers() const { return m_layers; }
    /// The hash of names (CRC-32 of the UTF-8 text); Animator::StringToHash is the same.
    static int Hash(std::string_view text);

    /// Index of a parameter by name hash, or -1.
    int FindParameter(int nameHash) const;
    /// Index of a state in a layer by short-name or full-path hash, or -1.
    int FindState(int layer, int hash) const;

private:
    void IndexParameters();

    std::string m_name;
    std::vector<Parameter> m_parameters;
    std::vector<Layer> m_layers;
    // Parameter indices by name hash (open addressing from the hash's low bits, -1: free),
    // as game code sets parameters by name every frame.
    std::vector<int> m_parameterSlots;
};

}  // namespace engine
