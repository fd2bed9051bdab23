#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationModule.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"

namespace engine {

class SkeletonComponent;
class SkeletonData;

/// An animation state machine (data: AnimatorController, named by m_controllerName). Game code
/// sets parameters; each frame, after Update and the tweens, the animation module advances
/// the animator: each layer's state time moves on, and at most one transition per layer is
/// taken, any-state transitions first, then the current state's, in their order. Taking a
/// transition consumes the triggers it tested, calls OnStateEnter of the destination's
/// behaviours and, when it ends (at once for a zero duration), OnStateExit of the source's.
/// The default states are entered at the animator's first update; transitions are looked at
/// from the next one.
///
/// Exit times are normalised: a state with exit time 0.75 that loops may leave each time a pass
/// crosses 0.75; otherwise once its time has reached the exit time. With m_driveSkeleton the
/// state's skeletal animation is played on the skeleton track of the layer's index when the
/// state is entered (the skeleton component on this object or below).
///
/// Unknown parameter names are reported once each and otherwise ignored. Disabling and
/// enabling again resets parameters and states unless m_keepStateOnDisable.
class Animator final : public Behaviour, public AnimationModule::Stepped {
    ENGINE_COMPONENT(Animator)

public:
    enum class UpdateMode { Normal, UnscaledTime };
    friend EnumNameTable EnumNamesOf(UpdateMode) {
        static constexpr EnumName names[] = {{"Normal", UpdateMode::Normal},
                                             {"UnscaledTime", UpdateMode::UnscaledTime}};
        return {names};
    }

    /// The hash used for state, parameter and tag names (CRC-32).
    static int StringToHash(std::string_view text) { return AnimatorController::Hash(text); }

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Uses the named controller (content/animators/<name>.json); false when unusable.
    bool SetController(std::string_view name);
    /// Uses a controller made elsewhere.
    bool SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return m_controller.get(); }

    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int id, float value) { SetFloat(id, value, {}); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int id, int value) { SetInteger(id, value, {}); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int id, bool value) { SetBool(id, value, {}); }
    /// Sets a trigger; it stays set until a transition uses it or ResetTrigger.
    void SetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), true, name); }
    void SetTrigger(int id) { SetTriggerValue(id, true, {}); }
    void ResetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), false, name); }
    void ResetTrigger(int id) { SetTriggerValue(id, false, {}); }
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// Switches the layer (-1: the first) to the state at `normalizedTime` at the next update
    /// (exit and enter hooks run then; before the first update it replaces the default state).
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    int layerCount() const;
    int GetLayerIndex(std::string_view layerName) const;
    std::string GetLayerName(int layer) const;

    /// Back to the default parameters; the default states are entered again at the next update.
    void Rebind();
    /// Advances by `seconds` now (the animation module does this every frame).
    void Step(float seconds);
    void AnimationStep(float deltaTime, float unscaledDeltaTime) override;

    /// Adds a behaviour to a state in code (besides those named in the data).
    void AddBehaviour(int layer, std::string_view stateName, std::unique_ptr<StateMachineBehaviour> behaviour);
    /// The first behaviour of type T on any state, or nullptr.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& layer : m_behaviours) {
            for (const auto& state : layer) {
                for (const auto& b : state) {
                    if (auto* found = dynamic_cast<T*>(b.get())) return found;
                }
            }
        }
        return nullptr;
    }

    /// Speed of the whole animator.
    float speed = 1.0f;

    /// Editor fields.
    std::string m_controllerName;
    UpdateMode m_updateMode = UpdateMode::Normal;
    bool m_driveSkeleton = false;
    bool m_keepStateOnDisable = false;

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        bool entered = false;
        int state = 0;
        double time = 0.0;  // seconds in the current state
        bool inTransition = false;
        int transitionSource = -1;
        double transitionElapsed = 0.0;
        double transitionDuration = 0.0;
        int pendingState = -1;
        float pendingTime = 0.0f;
    };

    int ParameterIndex(int id, std::string_view name, AnimatorController::ParameterType type) const;
    void SetFloat(int id, float value, std::string_view name);
    void SetInteger(int id, int value, std::string_view name);
    void SetBool(int id, bool value, std::string_view name);
    void SetTriggerValue(int id, bool value, std::string_view name);
    void StepLayer(int layer, float seconds);
    const AnimatorController::Transition* FindTransition(int layer, double before, double after) const;
    bool ConditionsHold(const AnimatorController::Transition& transition) const;
    AnimatorController::ParameterType ParameterType(int parameter) const {
        return m_controller->parameters()[static_cast<size_t>(parameter)].type;
    }
    void Take(int layer, const AnimatorController::Transition& transition);
    void Enter(int layer, int state, float normalizedTime);
    void Exit(int layer, int state);
    double StateLength(int layer, int state) const;
    AnimatorStateInfo Info(int layer, int state, double time) const;
    SkeletonComponent* Skeleton() const;
    float AnimationLength(int layer, int state, const std::shared_ptr<const SkeletonData>& data) const;
    void BuildBehaviours();
    void NoteUpdateHooks(int layer, int state);
    void Warn(std::string_view name, const char* problem) const;

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<Value> m_values;
    std::vector<LayerState> m_layers;
    std::vector<std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>>> m_behaviours;
    // Per layer and state: whether a behaviour there has its own OnStateUpdate (the others'
    // do nothing, so their state info is not made every step).
    std::vector<std::vector<bool>> m_updateHooked;
    mutable std::set<std::string, std::less<>> m_warned;
    // The skeleton component Skeleton() found, while the tree under this object stands as it
    // was then (its subtree revision).
    mutable Ref<SkeletonComponent> m_skeletonFound;
    mutable bool m_skeletonSearched = false;
    mutable uint64_t m_skeletonSearchedAt = 0;
    // The lengths (seconds) of the states' skeletal animations in m_lengthsData, per layer and
    // state; below zero until looked up.
    mutable std::shared_ptr<const SkeletonData> m_lengthsData;
    mutable std::vector<std::vector<float>> m_animationLengths;
};

}  // namespace engine
