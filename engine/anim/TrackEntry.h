#pragma once

#include <limits>
#include <string>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SkeletonEvent.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

class AnimationState;

/// One animation playing (or queued) on a track of an AnimationState. Made by SetAnimation /
/// AddAnimation; keep it across frames as Ref<TrackEntry> (it reads as null once it has ended
/// and the state moved on). Times are in seconds of the entry's own clock, which runs at the
/// frame delta x state time scale x `timeScale`.
///
/// Callbacks (also raised on the state, after the entry's own): start when it becomes current;
/// interrupt when another entry replaces it; end when it is no longer applied (replaced and
/// mixed out, cleared, or past trackEnd); dispose when it is dropped before it started;
/// complete at every loop end (or once at the end); event for each keyed event, once per pass.
class TrackEntry final : public Object {
public:
    TrackEntry(const SkeletalAnimation& animation, int trackIndex, bool loop);

    const SkeletalAnimation& animation() const { return *m_animation; }
    const std::string& animationName() const { return m_animation->name(); }
    /// The animation's length in seconds.
    float duration() const { return m_animation->duration(); }
    int trackIndex() const { return m_trackIndex; }
    bool isEmptyAnimation() const;

    /// Repeats from animationStart after animationEnd.
    bool loop = false;
    /// Queued: seconds of the previous entry's track time after which this one starts. Current:
    /// seconds still to wait before it plays.
    float delay = 0.0f;
    /// Seconds this entry has played.
    float trackTime = 0.0f;
    /// The entry ends once trackTime reaches this (no end for animations that are set; the
    /// mix duration for empty animations).
    float trackEnd = std::numeric_limits<float>::max();
    /// The part of the animation played: from animationStart to animationEnd ("end time").
    float animationStart = 0.0f;
    float animationEnd = 0.0f;
    /// Speed of this entry.
    float timeScale = 1.0f;
    /// Weight of this entry's pose.
    float alpha = 1.0f;
    /// Seconds over which this entry mixes in over the one it replaces.
    float mixDuration = 0.0f;
    /// While the mix-out of this entry is below this fraction, its attachment keys still apply.
    float attachmentThreshold = 0.0f;
    /// While the mix-out of this entry is below this fraction, its events still fire.
    float eventThreshold = 0.0f;

    /// Seconds mixed in so far.
    float mixTime() const { return m_mixTime; }
    /// Where in the animation the entry is (looped into [animationStart, animationEnd]).
    float AnimationTime() const;
    /// True once a whole pass has played.
    bool IsComplete() const;
    /// The entry queued after this one, or nullptr.
    TrackEntry* next() const { return m_next; }
    /// The entry this one is mixing in over, or nullptr.
    TrackEntry* mixingFrom() const { return m_mixingFrom; }
    /// The entry that is mixing in over this one, or nullptr.
    TrackEntry* mixingTo() const { return m_mixingTo; }

    Event<TrackEntry&> start;
    Event<TrackEntry&> interrupt;
    Event<TrackEntry&> end;
    Event<TrackEntry&> dispose;
    Event<TrackEntry&> complete;
    Event<TrackEntry&, const SkeletonEvent&> event;

private:
    friend class AnimationState;

    const SkeletalAnimation* m_animation;
    int m_trackIndex;
    float m_mixTime = 0.0f;
    bool m_advanced = false;  // has been advanced (applied) at least once
    bool m_finished = false;  // end or dispose queued: freed at the next update
    TrackEntry* m_next = nullptr;
    TrackEntry* m_mixingFrom = nullptr;
    TrackEntry* m_mixingTo = nullptr;
};

}  // namespace engine
