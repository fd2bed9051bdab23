#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationModule.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

/// Plays a timeline (m_timelineName, from content/timelines/). Each frame the animation module
/// moves the play head by the frame's delta (game time, or real time) x the root speed, and
/// the unmuted tracks act on their bound objects: markers passed are fired in time order
/// (those at the same time in track order) by sending their method to the bound object as a
/// message; activation tracks switch their object on inside clips and off outside; animation
/// tracks set skeletal animations when clips begin.
///
/// A marker that pauses, stops, moves or speeds the player stops the firing of the rest of that
/// frame's markers there (they fire when play resumes). At the end: Hold stays at the end,
/// Loop starts again (markers fire once per pass), None stops and rewinds.
///
/// Bindings: a track's key is looked up in SetBinding, then m_bindings, then as a path below
/// this object, then as an object name; an empty key is this object.
///
/// Each player holds its own copy of the timeline, so muting a track affects only it.
/// RebuildGraph keeps the time, state, root speed and root pause, and re-applies the tracks at
/// the current time without firing markers.
class PlayableDirector final : public Behaviour, public AnimationModule::Stepped {
    ENGINE_COMPONENT(PlayableDirector)

public:
    enum class PlayState { Stopped, Paused, Playing };
    enum class WrapMode { Hold, Loop, None };
    friend EnumNameTable EnumNamesOf(WrapMode) {
        static constexpr EnumName names[] = {
            {"Hold", WrapMode::Hold}, {"Loop", WrapMode::Loop}, {"None", WrapMode::None}};
        return {names};
    }
    enum class UpdateMode { GameTime, UnscaledGameTime, Manual };
    friend EnumNameTable EnumNamesOf(UpdateMode) {
        static constexpr EnumName names[] = {{"GameTime", UpdateMode::GameTime},
                                             {"UnscaledGameTime", UpdateMode::UnscaledGameTime},
                                             {"Manual", UpdateMode::Manual}};
        return {names};
    }

    /// An editor binding: track key -> object.
    struct Binding {
        std::string key;
        Ref<GameObject> target;
        void Fields(FieldVisitor& visitor);
    };

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Uses the named timeline; false when unusable. The player stops.
    bool SetTimeline(std::string_view name);
    bool SetTimeline(std::shared_ptr<const TimelineAsset> timeline);
    /// This player's copy of the timeline, or nullptr.
    TimelineAsset* timeline() const { return m_timeline.get(); }

    /// Starts (from m_initialTime when stopped) or resumes.
    void Play();
    /// Plays from time 0 (markers at 0 fire).
    void PlayFromStart();
    void Pause();
    void Resume() { Play(); }
    /// Stops and rewinds to m_initialTime.
    void Stop();
    /// Applies the tracks at the current time without firing markers.
    void Evaluate();
    /// Rebuilds after mute changes, keeping time, state, root speed and root pause.
    void RebuildGraph();

    PlayState state() const { return m_state; }
    double time() const { return m_time; }
    /// Moves the play head without firing the markers in between.
    void SetTime(double seconds);
    double duration() const { return m_timeline ? m_timeline->duration() : 0.0; }

    /// The root playable: its speed multiplies time; pausing it holds the play head while the
    /// player stays in the Playing state.
    double rootSpeed() const { return m_rootSpeed; }
    void SetRootSpeed(double speed);
    void PauseRoot();
    void PlayRoot();
    bool isRootPaused() const { return m_rootPaused; }

    std::vector<TimelineTrack*> GetOutputTracks() const;
    /// Binds a track key to an object (nullptr removes the binding).
    void SetBinding(const std::string& key, GameObject* target);
    /// The object a track acts on, or nullptr.
    GameObject* GetBinding(const TimelineTrack& track) const;

    /// Advances by `seconds` now (the module does this each frame unless m_updateMode is Manual).
    void Step(double seconds);
    void AnimationStep(float deltaTime, float unscaledDeltaTime) override;

    Event<PlayableDirector&> played;
    Event<PlayableDirector&> paused;
    Event<PlayableDirector&> stopped;

    /// Editor fields.
    std::string m_timelineName;
    bool m_playOnAwake = false;
    WrapMode m_wrapMode = WrapMode::Hold;
    UpdateMode m_updateMode = UpdateMode::GameTime;
    double m_initialTime = 0.0;
    std::vector<Binding> m_bindings;

private:
    struct Cue {
        double time;
        int order;  // unique, in track then marker order
        const TimelineTrack* track;
        const TimelineTrack::Marker* marker;  // or a clip start
        const TimelineTrack::Clip* clip;
    };
    // Fires what lies in (from, to] (or [from, to] when inclusive); false when a cue stopped it.
    bool FireRange(double from, double to, bool inclusive);
    void Fire(const Cue& cue);
    void ApplyActivation(double time);
    void ResetApplied();

    std::shared_ptr<TimelineAsset> m_timeline;
    PlayState m_state = PlayState::Stopped;
    double m_time = 0.0;
    double m_rootSpeed = 1.0;
    bool m_rootPaused = false;
    bool m_fromStart = true;    // the next step includes cues at its start time
    unsigned m_generation = 0;  // bumped by any control call, to notice changes made by cues
    int m_resumeOrder = -1;     // a cue at m_time stopped the firing: later cues of that time are due
    std::map<std::string, Ref<GameObject>> m_runtimeBindings;
    std::map<const TimelineTrack*, int> m_appliedActive;  // -1 unknown, 0 off, 1 on
    mutable std::set<std::string> m_warned;
};

}  // namespace engine
