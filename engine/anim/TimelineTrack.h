#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MessageArg.h"

namespace engine {

/// A track of a timeline: a group of tracks, or an output track that is bound to an object
/// (by its "binding" key): marker tracks call named operations, activation tracks switch the
/// object on during their clips, animation tracks play skeletal animations on it.
class TimelineTrack {
public:
    enum class Kind { Group, Marker, Activation, Animation };

    /// At `time`, calls the operation `method` (registered with Component::Messages) on the bound
    /// object, with `arg` when it has one.
    struct Marker {
        double time = 0.0;
        std::string method;
        MessageArg arg;
    };
    /// A stretch of the track. Animation clips play `animation` (looping or not) on skeleton track
    /// `skeletonTrack` when the play head reaches `start`.
    struct Clip {
        double start = 0.0;
        double end = 0.0;
        std::string animation;
        bool loop = false;
        int skeletonTrack = 0;
    };

    TimelineTrack(Kind kind, std::string name);
    /// Deep copy (children are copied, parents set to the copies).
    std::unique_ptr<TimelineTrack> Clone(TimelineTrack* parent) const;

    const std::string& name() const { return m_name; }
    Kind kind() const { return m_kind; }
    bool isGroup() const { return m_kind == Kind::Group; }
    /// The group this track sits in, or nullptr for a root track.
    TimelineTrack* parent() const { return m_parent; }
    const std::vector<std::unique_ptr<TimelineTrack>>& children() const { return m_children; }
    /// The object key the track is bound to ("" = the timeline player's own object).
    const std::string& binding() const { return m_binding; }
    const std::vector<Marker>& markers() const { return m_markers; }
    const std::vector<Clip>& clips() const { return m_clips; }

    /// A muted track (or a track in a muted group) does nothing.
    bool muted = false;
    /// Muted itself or through one of its groups.
    bool IsMutedInHierarchy() const;
    /// The last time a marker or clip of this track (and its children) needs.
    double EndTime() const;

    TimelineTrack& AddChild(std::unique_ptr<TimelineTrack> child);
    void SetBinding(std::string binding) { m_binding = std::move(binding); }
    void AddMarker(Marker marker);
    void AddClip(Clip clip);

private:
    Kind m_kind;
    std::string m_name;
    std::string m_binding;
    TimelineTrack* m_parent = nullptr;
    std::vector<std::unique_ptr<TimelineTrack>> m_children;
    std::vector<Marker> m_markers;
    std::vector<Clip> m_clips;
};

}  // namespace engine
