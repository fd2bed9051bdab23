/*
 * Plays legacy clips by moving their time, sending the events passed and writing curve values onto
 * game objects. Update hands the enabled states to Advance, which moves the time, calls FireEvents
 * for the stretch just covered and then Apply, which samples the curves and passes the values to
 * ApplyValue. ApplyValue finds the setter in a table shared by all instances and keyed by property
 * name. Play only sets flags and times, so the object is first posed by the next Update or by a
 * call to Sample.
 */
#include "engine/anim/LegacyAnimation.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/anim/AnimationAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Tolerance in seconds for event times and pass boundaries. The state keeps its time as a float,
// so exact comparisons could miss or repeat an event at the edge of a step.
constexpr double EPS = 1e-5;
constexpr int64_t MAX_PASSES_PER_STEP = 1000;

// The table is built on the first call, so RegisterProperty works no matter how early it runs. The
// built-in setters are in place before the first registered one is added.
std::map<std::string, LegacyAnimation::PropertySetter, std::less<>>& Properties() {
    static std::map<std::string, LegacyAnimation::PropertySetter, std::less<>> table = [] {
        std::map<std::string, LegacyAnimation::PropertySetter, std::less<>> t;
        auto position = [](int axis) {
            return [axis](GameObject& o, float v) {
                // The whole vector is read, changed on one axis and written back, so separate x, y
                // and z curves leave each other's axes alone.
                Vector3 p = o.transform().localPosition();
                (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
                o.transform().SetLocalPosition(p);
            };
        };
        auto scale = [](int axis) {
            return [axis](GameObject& o, float v) {
                Vector3 s = o.transform().localScale();
                (axis == 0 ? s.x : axis == 1 ? s.y : s.z) = v;
                o.transform().SetLocalScale(s);
            };
        };
        t["localPosition.x"] = position(0);
        t["localPosition.y"] = position(1);
        t["localPosition.z"] = position(2);
        t["localScale.x"] = scale(0);
        t["localScale.y"] = scale(1);
        t["localScale.z"] = scale(2);
        t["localRotation.z"] = [](GameObject& o, float v) { o.transform().SetLocalRotationZ(v); };
        // Curve values are floats, so the switch is a threshold: 0.5 still means inactive,
        // anything above it active.
        t["active"] = [](GameObject& o, float v) { o.SetActive(v > 0.5f); };
        return t;
    }();
    return table;
}

}  // namespace

// Registering a name again replaces its setter, built-in ones included, for all LegacyAnimation
// instances.
void LegacyAnimation::RegisterProperty(std::string property, PropertySetter setter) {
    Properties()[std::move(property)] = std::move(setter);
}

void LegacyAnimation::Fields(FieldVisitor& v) {
    v.Field("m_clipSetName", m_clipSetName);
    v.Field("m_clipName", m_clipName);
    v.Field("m_playAutomatically", m_playAutomatically);
}

void LegacyAnimation::Awake() {
    if (!m_clipSetName.empty()) SetClipSet(m_clipSetName);
    if (m_playAutomatically && !m_clipName.empty()) Play();
}

bool LegacyAnimation::SetClipSet(std::string_view name) {
    auto set = AnimationAssets::Clips(name);
    if (!set) return false;
    for (const auto& clip : set->clips()) AddClip(clip);
    return true;
}

// A replaced clip keeps its place in the list but gets a new state: it no longer plays, and its
// time, speed and wrap mode go back to their defaults. Pointers from GetState to the old state are
// then dangling. A null clip is ignored.
void LegacyAnimation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    for (auto& state : m_states) {
        if (state->name() == clip->name()) {
            state = std::make_unique<LegacyClipState>(std::move(clip));
            return;
        }
    }
    m_states.push_back(std::make_unique<LegacyClipState>(std::move(clip)));
}

const AnimationClip* LegacyAnimation::GetClip(std::string_view name) const {
    for (const auto& state : m_states) {
        if (state->name() == name) return &state->clip();
    }
    return nullptr;
}

LegacyClipState* LegacyAnimation::GetState(std::string_view name) {
    for (const auto& state : m_states) {
        if (state->name() == name) return state.get();
    }
    return nullptr;
}

// The lookup comes before the reset, so an unknown name leaves the current clip playing. The reset
// includes the target itself, so playing a running clip restarts it; speed and wrap mode are kept.
bool LegacyAnimation::Play(std::string_view clipName) {
    std::string_view wanted = clipName.empty() ? std::string_view(m_clipName) : clipName;
    LegacyClipState* target = GetState(wanted);
    if (!target) {
        Log::Warning("Legacy animation on '" + name() + "' has no clip '" + std::string(wanted) + "'");
        return false;
    }
    for (auto& state : m_states) {
        state->enabled = false;
        state->time = 0.0f;
    }
    target->enabled = true;
    return true;
}

void LegacyAnimation::Stop() {
    for (auto& state : m_states) {
        state->enabled = false;
        state->time = 0.0f;
    }
}

void LegacyAnimation::Stop(std::string_view clipName) {
    if (LegacyClipState* state = GetState(clipName)) {
        state->enabled = false;
        state->time = 0.0f;
    }
}

bool LegacyAnimation::IsPlaying(std::string_view clipName) const {
    for (const auto& state : m_states) {
        if (state->name() == clipName) return state->enabled;
    }
    return false;
}

bool LegacyAnimation::isPlaying() const {
    return std::any_of(m_states.begin(), m_states.end(), [](const auto& s) { return s->enabled; });
}

void LegacyAnimation::Sample() {
    for (const auto& state : m_states) {
        if (state->enabled) Apply(*state);
    }
}

void LegacyAnimation::Update() {
    Ref<LegacyAnimation> self(*this);
    // An index stays valid when an event handler adds clips and m_states reallocates; an iterator
    // would not. A handler can also destroy this component, hence the check of self before the
    // list is read again.
    for (size_t i = 0; i < m_states.size(); ++i) {
        LegacyClipState& state = *m_states[i];
        if (!state.enabled) continue;
        Advance(state, Time::deltaTime * state.speed);
        if (!self) return;
    }
}

// The delta is floored at 0, so a negative speed holds the clip instead of playing it backwards.
// The stored time is not wrapped or clamped here; SampleTime maps it into the clip when the pose
// is taken.
void LegacyAnimation::Advance(LegacyClipState& state, float delta) {
    const double length = state.length();
    const double from = state.time;
    const double to = from + std::max(delta, 0.0f);
    const bool first = from <= 0.0;
    state.time = static_cast<float>(to);
    // Handled apart because the pass count below divides by the length.
    if (length <= 0.0) {
        FireEvents(state, 0.0, 0.0, true);
        Apply(state);
        if (state.wrapMode == ClipWrapMode::Once) {
            state.enabled = false;
            state.time = 0.0f;
        }
        return;
    }
    switch (state.wrapMode) {
        case ClipWrapMode::Loop:
        case ClipWrapMode::PingPong: {
            // The step is split at pass boundaries. With length 0.5, a step from 0.4 to 1.2 covers
            // passes 0 to 2: 0.4 to 0.5, then 0 to 0.5, then 0 to 0.2. Passes entered during the
            // step include their start, so an event at 0 fires again on each of them.
            int64_t firstPass = Mathf::FloorToPassCount((from + EPS) / length);
            int64_t lastPass = Mathf::FloorToPassCount((to + EPS) / length);
            // After a very long step only the latest passes are walked, and the events of older
            // ones are dropped.
            firstPass = std::max(firstPass, lastPass - MAX_PASSES_PER_STEP);
            for (int64_t pass = firstPass; pass <= lastPass; ++pass) {
                // Ping-pong fires its events on the forward passes only.
                if (state.wrapMode == ClipWrapMode::PingPong && (pass & 1)) continue;
                double base = static_cast<double>(pass) * length;
                FireEvents(state, std::max(from - base, 0.0), std::min(to - base, length),
                           pass > firstPass || (first && pass == 0));
            }
            Apply(state);
            return;
        }
        case ClipWrapMode::ClampForever:
            FireEvents(state, from, std::min(to, length), first);
            Apply(state);
            return;
        case ClipWrapMode::Once:
            FireEvents(state, from, std::min(to, length), first);
            Apply(state);
            // The end pose must be applied before this reset, since SampleTime would otherwise
            // give the start of the clip.
            if (to + EPS >= length) {
                state.enabled = false;
                state.time = 0.0f;
            }
            return;
    }
}

// The range is open at the start and closed at the end unless inclusive is set. Steps from 0.3 to
// 0.4 and from 0.4 to 0.5 thus fire an event at 0.4 once, in the first of them.
void LegacyAnimation::FireEvents(const LegacyClipState& state, double from, double to, bool inclusive) {
    for (const auto& e : state.clip().events()) {
        bool inside = (inclusive ? e.time + EPS >= from : e.time > from + EPS) && e.time <= to + EPS;
        if (inside) gameObject().SendMessage(e.function, e.arg, true);
    }
}

void LegacyAnimation::Apply(const LegacyClipState& state) {
    float t = state.SampleTime();
    for (const auto& binding : state.clip().bindings()) ApplyValue(binding, binding.curve.Evaluate(t));
}

// An empty path means this component's own object. Bindings are resolved again for each sample, so
// a child that appears later starts to be driven; the path and property pair kept in m_warned
// limits the warning to once.
void LegacyAnimation::ApplyValue(const AnimationClip::Binding& binding, float value) {
    GameObject* target = &gameObject();
    if (!binding.path.empty()) {
        Transform* child = transform().Find(binding.path);
        target = child ? &child->gameObject() : nullptr;
    }
    auto setter = Properties().find(binding.property);
    if (!target || setter == Properties().end()) {
        std::string key = binding.path + "|" + binding.property;
        if (std::find(m_warned.begin(), m_warned.end(), key) == m_warned.end()) {
            m_warned.push_back(key);
            Log::Warning("Legacy animation on '" + name() + "': cannot drive '" + binding.property + "' of '" +
                         binding.path + "'");
        }
        return;
    }
    setter->second(*target, value);
}

}  // namespace engine
