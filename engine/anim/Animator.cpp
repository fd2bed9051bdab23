/*
 * Runs one state machine per controller layer and, if m_driveSkeleton is set, starts each entered
 * state's animation on the skeleton. Parameter setters and Play only store values; states change
 * in the step AnimationModule makes each frame while the component is enabled. In one step a layer
 * either enters its first state, carries out a Play, continues a transition, takes a new one, or
 * updates its behaviours. m_layers, m_values and m_behaviours share the controller's indices, so
 * they are rebuilt when it changes.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/anim/StateMachineBehaviourRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/HookProbe.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Rounding slack, so an exit time or transition end reached exactly on a frame counts in that
// frame.
constexpr double EPS = 1e-6;
using Type = AnimatorController::ParameterType;
using Mode = AnimatorController::ConditionMode;
}  // namespace

void Animator::Fields(FieldVisitor& v) {
    v.Field("m_controllerName", m_controllerName);
    v.Field("m_updateMode", m_updateMode);
    v.Field("m_driveSkeleton", m_driveSkeleton);
    v.Field("m_keepStateOnDisable", m_keepStateOnDisable);
}

// A controller set from code before this runs wins over the stored name.
void Animator::Awake() {
    if (!m_controller && !m_controllerName.empty()) SetController(m_controllerName);
}

// Unless m_keepStateOnDisable is set, enabling starts over: parameters return to their defaults
// and the next step enters the default state again.
void Animator::OnEnable() {
    if (!m_keepStateOnDisable) Rebind();
    AnimationModule::Instance().Add(*this, *this, AnimationModule::Phase::Animators);
}

// Remove only blanks the module's entry, so disabling in the middle of the module's pass does not
// disturb its loop.
void Animator::OnDisable() { AnimationModule::Instance().Remove(*this); }

bool Animator::SetController(std::string_view name) {
    m_controllerName = std::string(name);
    return SetController(AnimationAssets::Animator(name));
}

// Null is refused and the present controller stays. Otherwise the warnings given and the cached
// lengths are dropped, as they belong to the old controller's parameters and states.
bool Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (!controller) return false;
    m_controller = std::move(controller);
    m_warned.clear();
    m_lengthsData.reset();
    m_animationLengths.clear();
    BuildBehaviours();
    Rebind();
    return true;
}

// Creates new behaviour objects, laid out as [layer][state]. A state without behaviours still gets
// an empty list, which keeps the indices equal to the controller's. An unknown name is logged and
// left out.
void Animator::BuildBehaviours() {
    m_behaviours.clear();
    m_updateHooked.clear();
    for (const auto& layer : m_controller->layers()) {
        auto& states = m_behaviours.emplace_back();
        m_updateHooked.emplace_back(layer.states.size(), false);
        for (const auto& state : layer.states) {
            auto& list = states.emplace_back();
            for (const std::string& name : state.behaviours) {
                auto behaviour = StateMachineBehaviourRegistry::Create(name);
                if (behaviour)
                    list.push_back(std::move(behaviour));
                else
                    Log::Error("Animator '" + m_controller->name() + "': state '" + state.name +
                               "' names the unknown behaviour '" + name + "'");
            }
            NoteUpdateHooks(static_cast<int>(m_behaviours.size()) - 1, static_cast<int>(states.size()) - 1);
        }
    }
}

// Compares each behaviour with a plain base object to learn whether one overrides OnStateUpdate;
// StepLayer skips the whole update if none does. It must run again when a state's list changes, or
// an added update would never be called.
void Animator::NoteUpdateHooks(int layer, int state) {
    static const StateMachineBehaviour plain;
    bool hooked = false;
    for (const auto& b : m_behaviours[static_cast<size_t>(layer)][static_cast<size_t>(state)])
        hooked = hooked || HookProbe::OverridesAgainst(*b, plain, &StateMachineBehaviour::OnStateUpdate);
    m_updateHooked[static_cast<size_t>(layer)][static_cast<size_t>(state)] = hooked;
}

// Resets parameters and layers without raising OnStateExit, and keeps the behaviour objects.
void Animator::Rebind() {
    m_layers.clear();
    m_values.clear();
    if (!m_controller) return;
    for (const auto& p : m_controller->parameters()) m_values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    m_layers.resize(m_controller->layers().size());
}

// The insert fails for a name and problem already reported, so a wrong parameter set every frame
// gives one line, not a flood. SetController clears the record.
void Animator::Warn(std::string_view name, const char* problem) const {
    std::string key = std::string(name) + "|" + problem;
    if (!m_warned.insert(key).second) return;
    std::string who = m_controller ? m_controller->name() : std::string("(no controller)");
    Log::Warning("Animator '" + who + "' on '" + gameObject().name + "': parameter '" + std::string(name) + "' " +
                 problem);
}

// Gives the index into m_values, or -1 with a warning for an unknown id or a type that does not
// fit; without a controller it is -1 silently. Bool and Trigger use the same stored flag and pass
// for each other, while Float and Int do not.
int Animator::ParameterIndex(int id, std::string_view name, Type type) const {
    if (!m_controller) return -1;
    int index = m_controller->FindParameter(id);
    // Named for a warning only: parameters are set every frame.
    auto shown = [&] { return name.empty() ? "#" + std::to_string(id) : std::string(name); };
    if (index < 0) {
        Warn(shown(), "does not exist");
        return -1;
    }
    Type actual = m_controller->parameters()[static_cast<size_t>(index)].type;
    bool fits = actual == type || (type == Type::Bool && actual == Type::Trigger) ||
                (type == Type::Trigger && actual == Type::Bool);
    if (!fits) {
        Warn(shown(), "is of another type");
        return -1;
    }
    return index;
}

void Animator::SetFloat(int id, float value, std::string_view name) {
    int i = ParameterIndex(id, name, Type::Float);
    if (i >= 0) m_values[static_cast<size_t>(i)].f = value;
}

void Animator::SetInteger(int id, int value, std::string_view name) {
    int i = ParameterIndex(id, name, Type::Int);
    if (i >= 0) m_values[static_cast<size_t>(i)].i = value;
}

void Animator::SetBool(int id, bool value, std::string_view name) {
    int i = ParameterIndex(id, name, Type::Bool);
    if (i >= 0) m_values[static_cast<size_t>(i)].b = value;
}

// Passing false withdraws a trigger that no transition has used yet.
void Animator::SetTriggerValue(int id, bool value, std::string_view name) {
    int i = ParameterIndex(id, name, Type::Trigger);
    if (i >= 0) m_values[static_cast<size_t>(i)].b = value;
}

float Animator::GetFloat(std::string_view name) const {
    int i = ParameterIndex(StringToHash(name), name, Type::Float);
    return i >= 0 ? m_values[static_cast<size_t>(i)].f : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    int i = ParameterIndex(StringToHash(name), name, Type::Int);
    return i >= 0 ? m_values[static_cast<size_t>(i)].i : 0;
}

bool Animator::GetBool(std::string_view name) const {
    int i = ParameterIndex(StringToHash(name), name, Type::Bool);
    return i >= 0 && m_values[static_cast<size_t>(i)].b;
}

// Unlike the getters, this gives no warning when the name is missing.
bool Animator::HasParameter(std::string_view name) const {
    return m_controller && m_controller->FindParameter(StringToHash(name)) >= 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

// Only records the request, which the layer's next step carries out; until then queries still
// describe the old state. A second Play before that step replaces the first, but one naming an
// unknown state leaves the earlier request standing.
void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!m_controller) return;
    if (layer < 0) layer = 0;
    int state = m_controller->FindState(layer, stateHash);
    if (state < 0) {
        Log::Warning("Animator '" + m_controller->name() + "': Play of an unknown state in layer " +
                     std::to_string(layer));
        return;
    }
    LayerState& l = m_layers[static_cast<size_t>(layer)];
    l.pendingState = state;
    // Counted in passes of the state, not seconds: 0.5 starts halfway through.
    l.pendingTime = std::max(normalizedTime, 0.0f);
}

int Animator::layerCount() const { return m_controller ? static_cast<int>(m_controller->layers().size()) : 0; }

int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int i = 0; i < layerCount(); ++i) {
        if (m_controller->layers()[static_cast<size_t>(i)].name == layerName) return i;
    }
    return -1;
}

std::string Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return m_controller->layers()[static_cast<size_t>(layer)].name;
}

bool Animator::IsInTransition(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(m_layers.size())) return false;
    return m_layers[static_cast<size_t>(layer)].inTransition;
}

// Looks on this object first, then among its children, and keeps the answer until the subtree's
// revision moves. Finding nothing is remembered too, as an empty id, so an animator without a
// skeleton does not search again each time.
SkeletonComponent* Animator::Skeleton() const {
    const uint64_t revision = gameObject().subtreeRevision();
    // A component found and gone since was taken out of the tree, which moves the revision;
    // the liveness check keeps the answer safe should that ever not hold.
    if (m_skeletonSearched && revision == m_skeletonSearchedAt &&
        (m_skeletonFound.id() == ObjectId{} || m_skeletonFound))
        return m_skeletonFound.Get();
    SkeletonComponent* found = GetComponent<SkeletonComponent>();
    if (!found) found = GetComponentInChildren<SkeletonComponent>(true);
    m_skeletonFound = found;
    m_skeletonSearched = true;
    m_skeletonSearchedAt = revision;
    return found;
}

// The cache holds -1 for a length not looked up yet. A missing or zero-length animation counts as
// 1 s.
float Animator::AnimationLength(int layer, int state, const std::shared_ptr<const SkeletonData>& data) const {
    // Holding the shared pointer keeps the old data alive, so its address cannot be reused by
    // other data and wrongly pass this test.
    if (data != m_lengthsData) {
        // Another skeleton (or the first): every length is looked up again.
        m_lengthsData = data;
        m_animationLengths.clear();
        for (const auto& l : m_controller->layers()) m_animationLengths.emplace_back(l.states.size(), -1.0f);
    }
    float& length = m_animationLengths[static_cast<size_t>(layer)][static_cast<size_t>(state)];
    if (length < 0.0f) {
        const auto& s = m_controller->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
        const SkeletalAnimation* a = data->FindAnimation(s.animation);
        length = a && a->duration() > 0.0f ? a->duration() : 1.0f;
    }
    return length;
}

// Seconds in one pass: the state's own length if set, else that of its animation on the running
// skeleton, else 1. The result is above 0 in each case, which the divisions in Info and StepLayer
// rely on.
double Animator::StateLength(int layer, int state) const {
    const auto& s = m_controller->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    if (s.length > 0.0f) return s.length;
    if (s.animation.empty()) return 1.0;
    const SkeletonComponent* skeleton = Skeleton();
    // The qualifier is needed because inside this class `Skeleton` names the method.
    const engine::Skeleton* running = skeleton ? skeleton->skeleton() : nullptr;
    return running ? AnimationLength(layer, state, running->sharedData()) : 1.0;
}

// normalizedTime counts passes and is not wrapped: 4.5 s into a looping 2 s state gives 2.25, a
// quarter into the third pass.
AnimatorStateInfo Animator::Info(int layer, int state, double time) const {
    const auto& l = m_controller->layers()[static_cast<size_t>(layer)];
    const auto& s = l.states[static_cast<size_t>(state)];
    AnimatorStateInfo info;
    info.name = s.name;
    info.shortNameHash = s.shortNameHash;
    info.fullPathHash = s.fullPathHash;
    info.tagHash = s.tagHash;
    info.animation = s.animation;
    info.length = static_cast<float>(StateLength(layer, state));
    info.normalizedTime = static_cast<float>(time / info.length);
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

// Before the first step this reports the start of the default state, even with a Play waiting.
// During a transition it reports the state being entered, as Take switches to it at the beginning.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!m_controller || layer < 0 || layer >= static_cast<int>(m_layers.size())) return {};
    const LayerState& l = m_layers[static_cast<size_t>(layer)];
    int state = l.entered ? l.state : m_controller->layers()[static_cast<size_t>(layer)].defaultState;
    return Info(layer, state, l.entered ? l.time : 0.0);
}

void Animator::AnimationStep(float deltaTime, float unscaledDeltaTime) {
    Step(m_updateMode == UpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
}

// Behaviours called from a layer may destroy this animator, so `self` is checked before members
// are touched again. A negative speed counts as 0.
void Animator::Step(float seconds) {
    if (!m_controller) return;
    Ref<Animator> self(*this);
    for (int layer = 0; layer < static_cast<int>(m_layers.size()); ++layer) {
        StepLayer(layer, seconds * std::max(speed, 0.0f));
        if (!self || !m_controller) return;
    }
}

void Animator::StepLayer(int layer, float seconds) {
    LayerState& l = m_layers[static_cast<size_t>(layer)];
    const auto& data = m_controller->layers()[static_cast<size_t>(layer)];
    if (!l.entered) {
        // The first update enters the default state, or the state asked for with Play before it.
        l.entered = true;
        int first = l.pendingState >= 0 ? l.pendingState : data.defaultState;
        float at = l.pendingState >= 0 ? l.pendingTime : 0.0f;
        l.pendingState = -1;
        // Entering takes up the whole step: `seconds` is not added to the new state's time.
        Enter(layer, first, at);
        return;
    }
    if (l.pendingState >= 0) {
        int target = l.pendingState;
        float at = l.pendingTime;
        l.pendingState = -1;
        int old = l.state;
        // A Play that cuts a transition short owes two exits: one to the transition's source,
        // here, and one to the state it was leading to, after the new state is entered.
        if (l.inTransition) Exit(layer, l.transitionSource);
        l.inTransition = false;
        Enter(layer, target, at);
        Exit(layer, old);
        return;
    }
    const auto& state = data.states[static_cast<size_t>(l.state)];
    double length = StateLength(layer, l.state);
    // The position in passes on both sides of the step lets FindTransition see an exit point being
    // crossed: 0.1 s at speed 1 moves a 2 s state by 0.05.
    double before = l.time / length;
    l.time += static_cast<double>(seconds) * state.speed;
    double after = l.time / length;
    // Until the transition ends no other is looked for and OnStateUpdate is not called. l.state is
    // already the target and its time runs on, while the transition's own clock ignores the
    // state's speed.
    if (l.inTransition) {
        l.transitionElapsed += seconds;
        if (l.transitionElapsed + EPS >= l.transitionDuration) {
            l.inTransition = false;
            Exit(layer, l.transitionSource);
        }
        return;
    }
    if (const AnimatorController::Transition* t = FindTransition(layer, before, after)) {
        Take(layer, *t);
        return;
    }
    // Most states have no behaviour with an update of its own: their info (names copied)
    // would be made for nobody.
    if (!m_updateHooked[static_cast<size_t>(layer)][static_cast<size_t>(l.state)]) return;
    const auto& behaviours = m_behaviours[static_cast<size_t>(layer)][static_cast<size_t>(l.state)];
    AnimatorStateInfo info = Info(layer, l.state, l.time);
    for (const auto& b : behaviours) b->OnStateUpdate(*this, info, layer);
}

// Inline: every step asks it of each transition that may leave the current state.
inline bool Animator::ConditionsHold(const AnimatorController::Transition& transition) const {
    // A transition without conditions holds at once, leaving only its exit time to wait for.
    for (const auto& c : transition.conditions) {
        const Value& v = m_values[static_cast<size_t>(c.parameter)];
        bool holds = false;
        switch (c.mode) {
            case Mode::If:
                holds = v.b;
                break;
            case Mode::IfNot:
                holds = !v.b;
                break;
            case Mode::Greater:
                holds = ParameterType(c.parameter) == Type::Int ? v.i > c.threshold : v.f > c.threshold;
                break;
            case Mode::Less:
                holds = ParameterType(c.parameter) == Type::Int ? v.i < c.threshold : v.f < c.threshold;
                break;
            case Mode::Equals:
                // The threshold is rounded to the nearest whole number before comparing, so 2.9
                // matches 3.
                holds = v.i == static_cast<int>(std::lround(c.threshold));
                break;
            case Mode::NotEqual:
                holds = v.i != static_cast<int>(std::lround(c.threshold));
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Any-state transitions are tried before the state's own, and within each group the first that
// fits wins, so their order is their priority.
const AnimatorController::Transition* Animator::FindTransition(int layer, double before, double after) const {
    const LayerState& l = m_layers[static_cast<size_t>(layer)];
    const auto& data = m_controller->layers()[static_cast<size_t>(layer)];
    const auto& state = data.states[static_cast<size_t>(l.state)];
    // In a looping state an exit time below 1 comes round in each pass and is open only in the
    // step that crosses it. For 0.8, going from 1.7 to 1.9 lifts the floor from 0 to 1 and counts;
    // 1.9 to 1.95 does not. If the conditions fail in that step, the transition waits for the next
    // pass.
    auto exitReached = [&](const AnimatorController::Transition& t) {
        if (!t.hasExitTime) return true;
        double e = t.exitTime;
        if (state.loop && e < 1.0) {
            // Passes the exit point of some pass (k + e) during this step.
            return std::floor(after - e + EPS) >= 0.0 && std::floor(after - e + EPS) > std::floor(before - e + EPS);
        }
        // In other cases the exit stays open once reached, so conditions may come true later.
        return after + EPS >= e;
    };
    for (const auto& t : data.anyState) {
        // Otherwise an any-state transition whose conditions stay true could keep re-entering its
        // own target.
        if (t.to == l.state && !t.canTransitionToSelf) continue;
        if (exitReached(t) && ConditionsHold(t)) return &t;
    }
    for (int index : state.transitions) {
        const auto& t = data.transitions[static_cast<size_t>(index)];
        if (exitReached(t) && ConditionsHold(t)) return &t;
    }
    return nullptr;
}

// The transition taken uses up its triggers, while bools keep their value. Clearing comes before
// Enter, so a trigger set again in OnStateEnter is kept for a later step.
void Animator::Take(int layer, const AnimatorController::Transition& transition) {
    for (const auto& c : transition.conditions) {
        if (m_controller->parameters()[static_cast<size_t>(c.parameter)].type == Type::Trigger) {
            m_values[static_cast<size_t>(c.parameter)].b = false;
        }
    }
    LayerState& l = m_layers[static_cast<size_t>(layer)];
    int source = l.state;
    Enter(layer, transition.to, transition.offset);
    // With a duration the source gets its OnStateExit when StepLayer finishes the transition;
    // without one it exits right after the new state is entered.
    if (transition.duration > 0.0f) {
        l.inTransition = true;
        l.transitionSource = source;
        l.transitionElapsed = 0.0;
        l.transitionDuration = transition.duration;
    } else {
        Exit(layer, source);
    }
}

// State and time are switched before the behaviours are called, so their queries already see the
// new state. `normalizedTime` becomes seconds here: 0.25 of a 2 s state is 0.5.
void Animator::Enter(int layer, int state, float normalizedTime) {
    LayerState& l = m_layers[static_cast<size_t>(layer)];
    l.state = state;
    l.time = normalizedTime * StateLength(layer, state);
    const auto& s = m_controller->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    // The layer index doubles as the track index. The blend between animations takes its time from
    // the AnimationState's mix settings, not from the transition's duration.
    if (m_driveSkeleton && !s.animation.empty()) {
        if (SkeletonComponent* skeleton = Skeleton()) {
            if (skeleton->Initialize() && skeleton->state())
                skeleton->state()->SetAnimation(layer, s.animation, s.loop);
        }
    }
    AnimatorStateInfo info = Info(layer, state, l.time);
    for (const auto& b : m_behaviours[static_cast<size_t>(layer)][static_cast<size_t>(state)]) {
        b->OnStateEnter(*this, info, layer);
    }
}

void Animator::Exit(int layer, int state) {
    if (state < 0) return;
    AnimatorStateInfo info = Info(layer, state, m_layers[static_cast<size_t>(layer)].time);
    for (const auto& b : m_behaviours[static_cast<size_t>(layer)][static_cast<size_t>(state)]) {
        b->OnStateExit(*this, info, layer);
    }
}

// The behaviour survives Rebind, but SetController rebuilds the lists and destroys it. Added to a
// state that is already running, it gets no OnStateEnter for that visit.
void Animator::AddBehaviour(int layer, std::string_view stateName, std::unique_ptr<StateMachineBehaviour> behaviour) {
    if (!m_controller || !behaviour) return;
    int state = m_controller->FindState(layer, StringToHash(stateName));
    if (state < 0) {
        Log::Warning("Animator: AddBehaviour to the unknown state '" + std::string(stateName) + "'");
        return;
    }
    m_behaviours[static_cast<size_t>(layer)][static_cast<size_t>(state)].push_back(std::move(behaviour));
    NoteUpdateHooks(layer, state);
}

}  // namespace engine
