#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Event.h"

namespace engine {

class Skeleton;

/// Plays skeletal animations on numbered tracks (higher tracks are applied over lower ones).
/// Each track has a current entry and a queue; a new entry can mix in over the one it replaces.
///
/// Timing is exact: Update(delta) moves every entry by delta x timeScale x entry.timeScale and
/// raises the callbacks for everything passed, in time order, after all tracks moved: each
/// keyed event once per pass at its time, complete at every loop end (or at the end of a
/// non-looping entry), also when one step passes several loops. A queued entry starts at the
/// exact point its delay is reached and gets the rest of the step. Callbacks may set and clear
/// animations; events of an entry that a callback replaced, still pending from the same step,
/// are dropped.
///
/// Events and completes of an entry that is being mixed out still fire while the mix lasts
/// (events only below its eventThreshold). Entries returned by the set / add calls stay readable
/// until the next Update even when a callback ended them.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    /// Replaces what the track plays (mixing in over it for the pair's mix duration); start fires
    /// at once. nullptr (with an error line) for an unknown animation name.
    TrackEntry* SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    TrackEntry* SetAnimation(int trackIndex, const SkeletalAnimation& animation, bool loop);
    /// Queues an animation after the track's last entry. `delay` > 0: seconds of the previous
    /// entry's track time after which it starts; <= 0: at the previous entry's end (for a loop,
    /// its next loop end) minus the mix duration, plus `delay`. On an empty track it starts now,
    /// after `delay` seconds.
    TrackEntry* AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
    TrackEntry* AddAnimation(int trackIndex, const SkeletalAnimation& animation, bool loop, float delay);
    /// Mixes the track out to nothing over `mixDuration` seconds, starting now.
    TrackEntry* SetEmptyAnimation(int trackIndex, float mixDuration);
    /// Queues a mix-out to nothing; with `delay` <= 0 the mix ends where the previous entry ends.
    TrackEntry* AddEmptyAnimation(int trackIndex, float mixDuration, float delay);
    /// SetEmptyAnimation on every track.
    void SetEmptyAnimations(float mixDuration);
    /// Stops the track at once: its entries end (queued ones are disposed).
    void ClearTrack(int trackIndex);
    void ClearTracks();

    /// The track's current entry, or nullptr.
    TrackEntry* GetCurrent(int trackIndex) const;
    /// Number of track slots (some may be empty).
    int trackCount() const { return static_cast<int>(m_tracks.size()); }

    /// Advances the tracks by `delta` seconds and raises the callbacks.
    void Update(float delta);
    /// Poses the skeleton from the tracks (keyed bones and attachments; mixes blended). Slots
    /// keyed by entries that have ended go back to their setup attachment.
    void Apply(Skeleton& skeleton) const;

    /// Mix seconds when `to` replaces `from`: the pair's, else defaultMix.
    float GetMix(const SkeletalAnimation& from, const SkeletalAnimation& to) const;
    void SetMix(const std::string& from, const std::string& to, float duration);

    const SkeletonData& data() const { return *m_data; }
    /// The animation of empty entries ("<empty>", length 0).
    static const SkeletalAnimation& EmptyAnimation();

    /// Speed of the whole state.
    float timeScale = 1.0f;
    /// Mix seconds used when no pair is set.
    float defaultMix = 0.0f;

    Event<TrackEntry&> start;
    Event<TrackEntry&> interrupt;
    Event<TrackEntry&> end;
    Event<TrackEntry&> dispose;
    Event<TrackEntry&> complete;
    Event<TrackEntry&, const SkeletonEvent&> event;

private:
    enum class Kind { Start, Interrupt, End, Dispose, Complete, Event };
    struct Queued {
        Kind kind;
        TrackEntry* entry;
        const SkeletonEvent* event;
    };

    TrackEntry* NewEntry(int trackIndex, const SkeletalAnimation& animation, bool loop, const TrackEntry* last);
    TrackEntry* SetAnimationInternal(int trackIndex, const SkeletalAnimation& animation, bool loop, float emptyMix);
    void SetCurrent(int trackIndex, TrackEntry* entry, bool interrupt);
    void EnsureTrack(int trackIndex);
    void UpdateTrack(size_t trackIndex, float delta);
    void UpdateMixingFrom(TrackEntry& to, float delta);
    // Moves an entry by `delta` seconds of its own time, queueing what it passes.
    void AdvanceEntry(TrackEntry& entry, float delta, bool events, bool completes);
    void ApplyEntry(const TrackEntry& entry, Skeleton& skeleton, float alpha, bool attachments) const;
    void ApplyMixingFrom(const TrackEntry& to, Skeleton& skeleton, float mix) const;
    void Queue(Kind kind, TrackEntry* entry, const SkeletonEvent* event = nullptr);
    void QueueEnd(TrackEntry* entry);
    void EndMixingChain(TrackEntry& entry);
    void DisposeNext(TrackEntry& entry);
    void DropPending(const TrackEntry* entry);
    void Drain();
    void FreeFinished();

    std::shared_ptr<const SkeletonData> m_data;
    std::map<std::pair<std::string, std::string>, float> m_mixes;
    std::vector<TrackEntry*> m_tracks;
    std::vector<std::unique_ptr<TrackEntry>> m_entries;
    std::vector<Queued> m_queue;
    mutable std::vector<int> m_restoreSlots;  // slots of ended entries, reset at the next Apply
    size_t m_drainIndex = 0;
    bool m_draining = false;
    bool m_anyFinished = false;  // an entry was marked finished since the last FreeFinished
};

}  // namespace engine
