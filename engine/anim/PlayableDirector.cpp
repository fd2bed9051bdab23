/*
 * Plays a timeline by firing its markers and animation clip starts as cues and switching objects
 * on and off from its activation tracks. While enabled, the director is registered with
 * AnimationModule; AnimationStep picks the clock and calls Step, which sends the time covered
 * through FireRange and Fire and then calls ApplyActivation. Cues can call back into the director,
 * so the methods that control playback raise m_generation, and FireRange ends the step when it
 * sees a change. m_resumeOrder then remembers which cue was the last one fired.
 */
#include "engine/anim/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Tolerance in seconds, so that rounding in the summed time does not skip or repeat a cue at the
// edge of a step.
constexpr double EPS = 1e-6;
// Loop passes one step may play (a very short looping timeline and a long frame).
constexpr int MAX_PASSES_PER_STEP = 1000;
}  // namespace

void PlayableDirector::Binding::Fields(FieldVisitor& v) {
    v.Field("key", key);
    v.Field("target", target);
}

void PlayableDirector::Fields(FieldVisitor& v) {
    v.Field("m_timelineName", m_timelineName);
    v.Field("m_playOnAwake", m_playOnAwake);
    v.Field("m_wrapMode", m_wrapMode);
    v.Field("m_updateMode", m_updateMode);
    v.Field("m_initialTime", m_initialTime);
    v.Field("m_bindings", m_bindings);
}

// A timeline set before Awake wins over m_timelineName.
void PlayableDirector::Awake() {
    if (!m_timeline && !m_timelineName.empty()) SetTimeline(m_timelineName);
    if (m_playOnAwake && m_timeline) Play();
}

void PlayableDirector::OnEnable() { AnimationModule::Instance().Add(*this, *this, AnimationModule::Phase::Directors); }

void PlayableDirector::OnDisable() { AnimationModule::Instance().Remove(*this); }

bool PlayableDirector::SetTimeline(std::string_view name) {
    // `name` may view m_timelineName itself (Awake passes it), whose buffer the assignment frees.
    std::string owned(name);
    std::shared_ptr<const TimelineAsset> timeline = AnimationAssets::Timeline(owned);
    m_timelineName = std::move(owned);
    return SetTimeline(std::move(timeline));
}

// The director plays its own copy, as GetOutputTracks hands out tracks that can be changed.
// m_appliedActive is keyed by track pointer and has to be cleared along with the old timeline.
// Playback ends without a `stopped` event, and a null timeline changes nothing.
bool PlayableDirector::SetTimeline(std::shared_ptr<const TimelineAsset> timeline) {
    if (!timeline) return false;
    ++m_generation;
    m_resumeOrder = -1;
    m_timeline = std::make_shared<TimelineAsset>(*timeline);
    m_state = PlayState::Stopped;
    m_time = m_initialTime;
    m_fromStart = true;
    m_warned.clear();
    ResetApplied();
    return true;
}

// From a pause this goes on at m_time; from a stop it begins at the initial time. Only a start at
// 0 includes cues at the start itself: begun at 2.0, a cue at 2.0 counts as already passed.
void PlayableDirector::Play() {
    ++m_generation;
    if (!m_timeline) {
        Log::Warning("Timeline player on '" + name() + "' has no timeline to play");
        return;
    }
    if (m_state == PlayState::Playing) return;
    if (m_state == PlayState::Stopped) {
        m_time = std::clamp(m_initialTime, 0.0, duration());
        m_fromStart = m_time <= 0.0;
        ResetApplied();
    }
    m_state = PlayState::Playing;
    // Invoked last, so a handler finds the state already set and can pause or stop at once.
    played.Invoke(*this);
}

void PlayableDirector::PlayFromStart() {
    ++m_generation;
    m_resumeOrder = -1;
    if (!m_timeline) {
        Log::Warning("Timeline player on '" + name() + "' has no timeline to play");
        return;
    }
    m_time = 0.0;
    m_fromStart = true;
    ResetApplied();
    // Rewinding while already playing does not send `played` again.
    if (m_state != PlayState::Playing) {
        m_state = PlayState::Playing;
        played.Invoke(*this);
    }
}

void PlayableDirector::Pause() {
    ++m_generation;
    if (m_state != PlayState::Playing) return;
    m_state = PlayState::Paused;
    paused.Invoke(*this);
}

// The time goes back to the initial time, but activation is not applied, so objects stay as the
// last step left them.
void PlayableDirector::Stop() {
    ++m_generation;
    m_resumeOrder = -1;
    if (m_state == PlayState::Stopped) return;
    m_state = PlayState::Stopped;
    m_time = m_initialTime;
    m_fromStart = true;
    ResetApplied();
    stopped.Invoke(*this);
}

void PlayableDirector::Evaluate() { ApplyActivation(m_time); }

// Clearing the cache makes the activation tracks set their objects again, even where the wanted
// state has not changed.
void PlayableDirector::RebuildGraph() {
    ++m_generation;
    ResetApplied();
    if (m_timeline && m_state != PlayState::Stopped) ApplyActivation(m_time);
}

// A jump fires none of the cues it passes over, and a cue exactly at the new time fires only if
// that time is 0. Activation follows with the next Step or Evaluate.
void PlayableDirector::SetTime(double seconds) {
    ++m_generation;
    m_resumeOrder = -1;
    m_time = std::clamp(seconds, 0.0, std::max(duration(), 0.0));
    m_fromStart = m_time <= 0.0;
}

void PlayableDirector::SetRootSpeed(double speed) {
    ++m_generation;
    m_rootSpeed = std::max(speed, 0.0);
}

void PlayableDirector::PauseRoot() {
    ++m_generation;
    m_rootPaused = true;
}

void PlayableDirector::PlayRoot() {
    ++m_generation;
    m_rootPaused = false;
}

std::vector<TimelineTrack*> PlayableDirector::GetOutputTracks() const {
    return m_timeline ? m_timeline->GetOutputTracks() : std::vector<TimelineTrack*>{};
}

void PlayableDirector::SetBinding(const std::string& key, GameObject* target) {
    if (target)
        m_runtimeBindings[key] = Ref<GameObject>(target);
    else
        m_runtimeBindings.erase(key);
    // The cached states describe the old target; without this the new one would not be switched
    // until its track next changed.
    ResetApplied();
}

// The order is runtime bindings, editor bindings, a child at that path, then a global search by
// name. A binding that has the key but no object ends the search with null and does not fall
// through.
GameObject* PlayableDirector::GetBinding(const TimelineTrack& track) const {
    const std::string& key = track.binding();
    if (key.empty()) return &gameObject();
    if (auto it = m_runtimeBindings.find(key); it != m_runtimeBindings.end()) return it->second.Get();
    for (const Binding& b : m_bindings) {
        if (b.key == key) return b.target.Get();
    }
    if (Transform* child = transform().Find(key)) return &child->gameObject();
    return GameObject::Find(key);
}

void PlayableDirector::AnimationStep(float deltaTime, float unscaledDeltaTime) {
    if (m_updateMode == UpdateMode::Manual) return;
    Step(m_updateMode == UpdateMode::UnscaledGameTime ? unscaledDeltaTime : deltaTime);
}

void PlayableDirector::Step(double seconds) {
    if (m_state != PlayState::Playing || m_rootPaused || !m_timeline) return;
    Ref<PlayableDirector> self(*this);
    const double length = duration();
    double from = m_time;
    double to = from + std::max(seconds, 0.0) * m_rootSpeed;
    bool inclusive = m_fromStart;
    // Cleared before the cues fire, so that a handler which rewinds can set it again for the next
    // step.
    m_fromStart = false;
    if (m_wrapMode == WrapMode::Loop && length > 0.0) {
        // With length 2, a step from 1.8 to 4.3 fires 1.8 to 2, then 0 to 2, then 0 to 0.3, and
        // ends at 0.3. Later passes include their start, so cues at 0 fire on each one.
        for (int pass = 0; to + EPS >= length && pass < MAX_PASSES_PER_STEP; ++pass) {
            if (!FireRange(from, length, inclusive)) return;
            from = 0.0;
            to -= length;
            inclusive = true;
        }
        if (!FireRange(from, to, inclusive)) return;
        m_time = std::clamp(to, 0.0, length);
        ApplyActivation(m_time);
        return;
    }
    double end = std::min(to, length);
    if (!FireRange(from, end, inclusive)) return;
    m_time = std::max(end, 0.0);
    ApplyActivation(m_time);
    // Only WrapMode::None stops here; otherwise the director stays in the playing state at the
    // end, where no further cues are in range.
    if (to + EPS >= length && m_wrapMode == WrapMode::None && self) Stop();
}

// Returns false when a cue destroyed the director or changed its playback. The caller must then
// leave at once without writing m_time, or it would undo what the cue did.
bool PlayableDirector::FireRange(double from, double to, bool inclusive) {
    std::vector<Cue> cues;
    const int resumeAfter = m_resumeOrder;
    m_resumeOrder = -1;
    auto inRange = [&](double t, int order) {
        bool afterStart = inclusive ? t + EPS >= from : t > from + EPS;
        // Lets through the cues still due after an interrupted step. If cues 4, 5 and 6 are all at
        // 2.0 and 5 pauses, the next range starts at 2.0 and admits only 6.
        if (!afterStart && resumeAfter >= 0 && std::abs(t - from) <= EPS && order > resumeAfter) afterStart = true;
        return afterStart && t <= to + EPS;
    };
    // Muted and out-of-range cues are counted too, so a cue keeps the same number from step to
    // step and m_resumeOrder can refer to it.
    int order = 0;
    for (const TimelineTrack* track : m_timeline->GetOutputTracks()) {
        bool muted = track->IsMutedInHierarchy();
        for (const auto& marker : track->markers()) {
            ++order;
            if (!muted && inRange(marker.time, order)) cues.push_back({marker.time, order, track, &marker, nullptr});
        }
        if (track->kind() == TimelineTrack::Kind::Animation) {
            for (const auto& clip : track->clips()) {
                ++order;
                if (!muted && inRange(clip.start, order)) cues.push_back({clip.start, order, track, nullptr, &clip});
            }
        }
    }
    std::stable_sort(cues.begin(), cues.end(),
                     [](const Cue& a, const Cue& b) { return a.time != b.time ? a.time < b.time : a.order < b.order; });
    Ref<PlayableDirector> self(*this);
    std::shared_ptr<TimelineAsset> keep = m_timeline;  // a cue may replace the timeline
    for (const Cue& cue : cues) {
        unsigned generation = m_generation;
        // A handler thus reads the cue's own time, and a pause holds there instead of at the end
        // of the step.
        m_time = cue.time;
        Fire(cue);
        if (!self) return false;
        // Even a change of speed ends the step here; the remaining cues come with the next one, at
        // the new speed.
        if (generation != m_generation || m_state != PlayState::Playing || m_rootPaused) {
            // Held here (not moved): the cues after this one at the same time are still due.
            if (m_state != PlayState::Stopped && std::abs(m_time - cue.time) <= EPS && !m_fromStart) {
                m_resumeOrder = cue.order;
            }
            return false;
        }
    }
    return true;
}

void PlayableDirector::Fire(const Cue& cue) {
    GameObject* target = GetBinding(*cue.track);
    if (!target) {
        // One warning per track name until another timeline is set.
        if (m_warned.insert(cue.track->name()).second) {
            Log::Warning("Timeline '" + m_timeline->name() + "': track '" + cue.track->name() +
                         "' is bound to nothing ('" + cue.track->binding() + "')");
        }
        return;
    }
    if (cue.marker) {
        target->SendMessage(cue.marker->method, cue.marker->arg, true);
        return;
    }
    auto* skeleton = target->GetComponentInChildren<SkeletonComponent>(true);
    if (!skeleton || !skeleton->Initialize() || !skeleton->state()) {
        if (m_warned.insert(cue.track->name() + "|skeleton").second) {
            Log::Warning("Timeline '" + m_timeline->name() + "': track '" + cue.track->name() +
                         "' is bound to an object without a usable skeleton");
        }
        return;
    }
    // The animation is started at the clip's start; no cue marks the clip's end, so nothing here
    // ends it.
    skeleton->state()->SetAnimation(cue.clip->skeletonTrack, cue.clip->animation, cue.clip->loop);
}

void PlayableDirector::ApplyActivation(double time) {
    if (!m_timeline) return;
    for (const TimelineTrack* track : m_timeline->GetOutputTracks()) {
        if (track->kind() != TimelineTrack::Kind::Activation || track->IsMutedInHierarchy()) continue;
        bool active = false;
        for (const auto& clip : track->clips()) {
            // The start belongs to the clip and the end does not: a clip from 1 to 3 is active at
            // 1.0 and inactive at 3.0.
            if (time + EPS >= clip.start && time + EPS < clip.end) active = true;
        }
        int wanted = active ? 1 : 0;
        // -1 matches neither state, so the first pass after a reset always sets the object. Later
        // passes act only on a change and leave alone what other code did in between.
        auto [it, fresh] = m_appliedActive.try_emplace(track, -1);
        if (it->second == wanted) continue;
        // Stored before SetActive, which may run code that clears this map and invalidates the
        // iterator.
        it->second = wanted;
        if (GameObject* target = GetBinding(*track)) target->SetActive(active);
    }
}

void PlayableDirector::ResetApplied() { m_appliedActive.clear(); }

}  // namespace engine
