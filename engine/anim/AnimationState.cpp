/*
 * Moves track entries through time and blends them into a skeleton pose. Update advances the entry
 * clocks and queues a callback for what they pass; Apply later turns the clocks into bone and
 * attachment values. Callbacks wait in one queue until Drain, at the end of the call that filled
 * it, so listeners see settled tracks and may change them again. From a track's current entry two
 * linked chains run: entries queued to follow, and entries still mixing out. m_entries owns them
 * all, and ended ones are freed only at the start of a later Update.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/core/Mathf.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Times within this of a key count as on it (entry clocks are floats summed frame by frame).
constexpr double EPS = 1e-5;
// Loops whose callbacks one step raises at most (a tiny loop and a huge step would never end).
constexpr int64_t MAX_PASSES_PER_STEP = 10000;
// Queued entries one track may start within one step.
constexpr int MAX_STARTS_PER_STEP = 64;

// Mathf::FloorToPassCount, with the cast alone where it gives the same answer (clocks are
// never negative, and below 2^62 truncating is flooring).
int64_t PassCount(double passes) {
    constexpr double LIMIT = 4611686018427387904.0;  // 2^62
    if (passes >= 0.0 && passes < LIMIT) return static_cast<int64_t>(passes);
    return Mathf::FloorToPassCount(passes);
}

}  // namespace

const SkeletalAnimation& AnimationState::EmptyAnimation() {
    static const SkeletalAnimation empty("<empty>", 0.0f);
    return empty;
}

// `data` must not be null. The mix table is copied, so SetMix affects this state only and leaves
// the shared data alone.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {
    defaultMix = m_data->defaultMix;
    m_mixes = m_data->mixes;
}

AnimationState::~AnimationState() = default;

float AnimationState::GetMix(const SkeletalAnimation& from, const SkeletalAnimation& to) const {
    auto it = m_mixes.find({from.name(), to.name()});
    return it != m_mixes.end() ? it->second : defaultMix;
}

void AnimationState::SetMix(const std::string& from, const std::string& to, float duration) {
    m_mixes[{from, to}] = std::max(duration, 0.0f);
}

void AnimationState::EnsureTrack(int trackIndex) {
    if (trackIndex >= static_cast<int>(m_tracks.size())) m_tracks.resize(static_cast<size_t>(trackIndex) + 1, nullptr);
}

TrackEntry* AnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(m_tracks.size())) return nullptr;
    return m_tracks[static_cast<size_t>(trackIndex)];
}

// `last` is the entry this one follows and decides the mix time; null means there is nothing to
// mix from. Each entry has its own heap block, so raw pointers in tracks, chains and the queue
// stay valid while m_entries grows.
TrackEntry* AnimationState::NewEntry(int trackIndex, const SkeletalAnimation& animation, bool loop,
                                     const TrackEntry* last) {
    auto entry = std::make_unique<TrackEntry>(animation, trackIndex, loop);
    entry->mixDuration = last ? GetMix(*last->m_animation, animation) : 0.0f;
    TrackEntry* raw = entry.get();
    m_entries.push_back(std::move(entry));
    return raw;
}

// ---- Setting and queueing

TrackEntry* AnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    const SkeletalAnimation* animation = m_data->FindAnimation(animationName);
    if (!animation) {
        Log::Error("Skeleton '" + m_data->name() + "' has no animation '" + std::string(animationName) + "'");
        return nullptr;
    }
    return SetAnimation(trackIndex, *animation, loop);
}

TrackEntry* AnimationState::SetAnimation(int trackIndex, const SkeletalAnimation& animation, bool loop) {
    return SetAnimationInternal(trackIndex, animation, loop, -1.0f);
}

// `emptyMix` below 0 means a plain animation with the pair's mix time. From 0 up it replaces that
// time and also sets trackEnd, so an empty entry leaves the track by itself once its mix is over.
TrackEntry* AnimationState::SetAnimationInternal(int trackIndex, const SkeletalAnimation& animation, bool loop,
                                                 float emptyMix) {
    if (trackIndex < 0) {
        Log::Error("AnimationState: negative track index");
        return nullptr;
    }
    EnsureTrack(trackIndex);
    size_t i = static_cast<size_t>(trackIndex);
    TrackEntry* current = m_tracks[i];
    bool interrupt = true;
    if (current) {
        DisposeNext(*current);
        if (!current->m_advanced) {
            // Never shown: drop it and mix from whatever it was mixing in over.
            m_tracks[i] = current->m_mixingFrom;
            if (current->m_mixingFrom) current->m_mixingFrom->m_mixingTo = nullptr;
            current->m_mixingFrom = nullptr;
            Queue(Kind::Interrupt, current);
            DropPending(current);
            QueueEnd(current);
            // What the dropped entry was mixing from heard its interrupt when it was replaced, and
            // must not hear it twice.
            interrupt = false;
        }
    }
    // What a callback replaces loses the rest of the step it was raised from.
    for (TrackEntry* e = m_tracks[i]; e; e = e->m_mixingFrom) DropPending(e);
    // Looked up after the drop above, so the mix time fits the pair really blended: if B was still
    // mixing in from A and never advanced, setting C uses the mix from A to C.
    TrackEntry* entry = NewEntry(trackIndex, animation, loop, m_tracks[i]);
    if (emptyMix >= 0.0f) {
        entry->mixDuration = emptyMix;
        entry->trackEnd = emptyMix;
    }
    SetCurrent(trackIndex, entry, interrupt);
    Drain();
    return entry;
}

void AnimationState::SetCurrent(int trackIndex, TrackEntry* entry, bool interrupt) {
    size_t i = static_cast<size_t>(trackIndex);
    TrackEntry* from = m_tracks[i];
    m_tracks[i] = entry;
    if (from) {
        if (interrupt) Queue(Kind::Interrupt, from);
        entry->m_mixingFrom = from;
        from->m_mixingTo = entry;
        entry->m_mixTime = 0.0f;
    }
    // Queued after the old entry's interrupt and before the ends below, so a change without a mix
    // is heard as interrupt, start, end.
    Queue(Kind::Start, entry);
    // Without a mix the replaced entries are done at once.
    if (from && entry->mixDuration <= 0.0f) EndMixingChain(*entry);
}

TrackEntry* AnimationState::AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay) {
    const SkeletalAnimation* animation = m_data->FindAnimation(animationName);
    if (!animation) {
        Log::Error("Skeleton '" + m_data->name() + "' has no animation '" + std::string(animationName) + "'");
        return nullptr;
    }
    return AddAnimation(trackIndex, *animation, loop, delay);
}

TrackEntry* AnimationState::AddAnimation(int trackIndex, const SkeletalAnimation& animation, bool loop, float delay) {
    if (trackIndex < 0) {
        Log::Error("AnimationState: negative track index");
        return nullptr;
    }
    EnsureTrack(trackIndex);
    TrackEntry* last = m_tracks[static_cast<size_t>(trackIndex)];
    while (last && last->m_next) last = last->m_next;
    TrackEntry* entry = NewEntry(trackIndex, animation, loop, last);
    if (!last) {
        // There is no previous clock to time against, so here the delay is a wait that UpdateTrack
        // counts down. Start is still raised now, while Apply skips the entry until the wait is
        // over.
        entry->delay = std::max(delay, 0.0f);
        SetCurrent(trackIndex, entry, true);
        Drain();
        return entry;
    }
    last->m_next = entry;
    // Turns the delay into a point on the previous entry's clock, which UpdateTrack compares with
    // trackTime. A 2 s loop at trackTime 2.5 with a mix of 0.2 and delay 0 gives 2 * (1 + 1) - 0.2
    // = 3.8, so the mix ends with the second pass.
    if (delay <= 0.0f) {
        float length = last->animationEnd - last->animationStart;
        if (length > 0.0f) {
            if (last->loop)
                delay += length * (1.0f + std::floor(last->trackTime / length));
            else
                delay += std::max(length, last->trackTime);
            delay -= GetMix(*last->m_animation, animation);
        } else {
            // An entry without length has no end to aim for: the new one is due at the present
            // clock value, and a negative delay is ignored.
            delay = last->trackTime;
        }
    }
    entry->delay = delay;
    return entry;
}

// The empty entry keys nothing, so the old entry's bones fade to the setup pose during the mix.
// With a `mixDuration` of 0 the old entry ends at once and the next Update empties the track.
TrackEntry* AnimationState::SetEmptyAnimation(int trackIndex, float mixDuration) {
    return SetAnimationInternal(trackIndex, EmptyAnimation(), false, std::max(mixDuration, 0.0f));
}

TrackEntry* AnimationState::AddEmptyAnimation(int trackIndex, float mixDuration, float delay) {
    mixDuration = std::max(mixDuration, 0.0f);
    if (delay <= 0.0f) delay -= mixDuration;
    TrackEntry* entry = AddAnimation(trackIndex, EmptyAnimation(), false, delay);
    if (entry) {
        entry->mixDuration = mixDuration;
        entry->trackEnd = mixDuration;
    }
    return entry;
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
    for (size_t i = 0; i < m_tracks.size(); ++i) {
        if (m_tracks[i]) SetEmptyAnimation(static_cast<int>(i), mixDuration);
    }
}

// The track is emptied before the callbacks run, so a listener can already set something new on
// it. Queued entries are disposed first, then the current entry ends, then those it was mixing
// from, newest to oldest.
void AnimationState::ClearTrack(int trackIndex) {
    TrackEntry* current = GetCurrent(trackIndex);
    if (!current) return;
    DisposeNext(*current);
    m_tracks[static_cast<size_t>(trackIndex)] = nullptr;
    for (TrackEntry* e = current; e; e = e->m_mixingFrom) DropPending(e);
    QueueEnd(current);
    EndMixingChain(*current);
    Drain();
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < m_tracks.size(); ++i) ClearTrack(static_cast<int>(i));
}

// ---- Updating

void AnimationState::Update(float delta) {
    // Skipped inside a callback, because the queue being drained still points at ended entries.
    if (!m_draining) FreeFinished();
    delta *= timeScale;
    // The negated test turns NaN into 0 as well as negative steps.
    if (!(delta > 0.0f)) delta = 0.0f;
    for (size_t i = 0; i < m_tracks.size(); ++i) UpdateTrack(i, delta);
    Drain();
}

// Goes round once for each queued entry that starts within the step and hands it the rest. `delta`
// is in the state's time, `step` in the current entry's own time, so what is left is divided by
// this entry's scale before the next applies its own.
void AnimationState::UpdateTrack(size_t trackIndex, float delta) {
    // The last round starts no further entry but still plays the rest of the step, so a long run
    // of zero-length entries ends here and goes on at the next Update.
    for (int starts = 0; starts <= MAX_STARTS_PER_STEP; ++starts) {
        TrackEntry* current = m_tracks[trackIndex];
        if (!current) return;
        float scale = std::max(current->timeScale, 0.0f);
        float step = delta * scale;
        if (current->delay > 0.0f) {
            // Set on an empty track with a delay: nothing plays until it has passed.
            current->delay -= step;
            if (current->delay > 0.0f) return;
            step = -current->delay;
            current->delay = 0.0f;
            delta = scale > 0.0f ? step / scale : 0.0f;
        }
        TrackEntry* next = current->m_next;
        if (next && starts < MAX_STARTS_PER_STEP) {
            float toNext = next->delay - current->trackTime;
            if (step + EPS >= toNext) {
                // The queued entry starts within this step: play up to that point, then hand over.
                float used = std::max(toNext, 0.0f);
                // With scale 2, delta 0.5 and 0.4 s of track time to go, step is 1.0 and usedDelta
                // 0.2; the next entry then gets (1.0 - 0.4) / 2 = 0.3 s.
                float usedDelta = scale > 0.0f ? used / scale : 0.0f;
                UpdateMixingFrom(*current, usedDelta);
                AdvanceEntry(*current, used, true, true);
                current->m_next = nullptr;
                next->delay = 0.0f;
                SetCurrent(static_cast<int>(trackIndex), next, true);
                delta = scale > 0.0f ? std::max(step - used, 0.0f) / scale : delta;
                continue;
            }
        }
        UpdateMixingFrom(*current, delta);
        AdvanceEntry(*current, step, true, true);
        // An entry reaching trackEnd stays while something is queued behind it or still mixing
        // out, or the track would lose both. The mix was moved first, so one that finished in this
        // step no longer holds it back.
        if (!current->m_next && !current->m_mixingFrom && current->trackTime + EPS >= current->trackEnd) {
            m_tracks[trackIndex] = nullptr;
            QueueEnd(current);
        }
        return;
    }
}

// Advances the chain oldest first, each entry at its own time scale, while the mix clock runs on
// plain `delta`. The event threshold is compared with the mix as it stood before this step: 0.1 s
// into a 0.2 s mix counts as 0.5.
void AnimationState::UpdateMixingFrom(TrackEntry& to, float delta) {
    TrackEntry* from = to.m_mixingFrom;
    if (!from) return;
    UpdateMixingFrom(*from, delta);
    float mix = to.mixDuration > 0.0f ? to.m_mixTime / to.mixDuration : 1.0f;
    AdvanceEntry(*from, delta * std::max(from->timeScale, 0.0f), mix<from->eventThreshold, to.mixDuration> 0.0f);
    to.m_mixTime += delta;
    if (to.m_mixTime + EPS >= to.mixDuration) {
        // Mixed out: the old entry is done; what it still mixed from carries on under `to`.
        to.m_mixingFrom = from->m_mixingFrom;
        if (to.m_mixingFrom) to.m_mixingFrom->m_mixingTo = &to;
        from->m_mixingFrom = nullptr;
        from->m_mixingTo = nullptr;
        QueueEnd(from);
    }
}

// Moves the clock from a to b and queues what lies between. `events` and `completes` silence
// callbacks only; the clock moves either way.
void AnimationState::AdvanceEntry(TrackEntry& entry, float delta, bool events, bool completes) {
    const bool first = !entry.m_advanced;
    entry.m_advanced = true;
    const double a = entry.trackTime;
    const double b = a + std::max(delta, 0.0f);
    entry.trackTime = static_cast<float>(b);
    // Occurrences at time T (of the entry's clock) in (a, b], or [a, b] on its first step; the
    // window is shifted by EPS so a key exactly on a frame fires on that frame, once.
    auto inWindow = [&](double t) { return (first ? t + EPS >= a : t > a + EPS) && t <= b + EPS; };
    const double start = entry.animationStart;
    const double end = entry.animationEnd;
    const double length = end - start;
    const auto& keyed = entry.m_animation->events();
    auto passEvents = [&](double base) {
        if (!events) return;
        for (const SkeletonEvent& e : keyed) {
            if (e.time < start || e.time > end) continue;
            if (inWindow(base + (e.time - start))) Queue(Kind::Event, &entry, &e);
        }
    };
    // Pass k runs from k * length to (k + 1) * length and completes at its far end. With length
    // 0.5, a = 0.4 and b = 1.2, passes 0 to 2 are visited and complete fires for 0.5 and 1.0; the
    // one at 1.5 is outside the window.
    if (entry.loop && length > 0.0) {
        // A clock far beyond any play (a time scale of 1e30) saturates rather than overflows.
        int64_t firstPass = first ? 0 : PassCount((a + EPS) / length);
        int64_t lastPass = PassCount((b + EPS) / length);
        // Over the limit the oldest passes are skipped and the latest still raise their callbacks.
        if (lastPass - firstPass > MAX_PASSES_PER_STEP) firstPass = lastPass - MAX_PASSES_PER_STEP;
        for (int64_t pass = firstPass; pass <= lastPass; ++pass) {
            double base = static_cast<double>(pass) * length;
            passEvents(base);
            if (completes && inWindow(base + length)) Queue(Kind::Complete, &entry);
        }
    } else if (entry.loop) {
        // Without a length each step passes the loop end: events fire on the first step only,
        // complete on every one.
        if (first) passEvents(0.0);
        if (completes) Queue(Kind::Complete, &entry);
    } else {
        passEvents(0.0);
        // The clock runs on past the end, but only one step's window holds that point, so complete
        // fires once.
        if (completes && inWindow(std::max(length, 0.0))) Queue(Kind::Complete, &entry);
    }
}

// ---- Ending and the callback queue

void AnimationState::Queue(Kind kind, TrackEntry* entry, const SkeletonEvent* event) {
    m_queue.push_back({kind, entry, event});
}

// The entry is only marked here; its memory stays until FreeFinished, as the queue and callers may
// still point at it.
void AnimationState::QueueEnd(TrackEntry* entry) {
    DisposeNext(*entry);
    entry->m_finished = true;
    m_anyFinished = true;
    // The slots it keyed go back to their setup attachments at the next Apply.
    for (const auto& timeline : entry->m_animation->attachmentTimelines()) m_restoreSlots.push_back(timeline.slotIndex);
    Queue(Kind::End, entry);
}

void AnimationState::EndMixingChain(TrackEntry& entry) {
    TrackEntry* from = entry.m_mixingFrom;
    entry.m_mixingFrom = nullptr;
    while (from) {
        TrackEntry* deeper = from->m_mixingFrom;
        from->m_mixingFrom = nullptr;
        from->m_mixingTo = nullptr;
        QueueEnd(from);
        from = deeper;
    }
}

// These entries never started, so they get dispose alone, without start or end.
void AnimationState::DisposeNext(TrackEntry& entry) {
    TrackEntry* next = entry.m_next;
    entry.m_next = nullptr;
    while (next) {
        TrackEntry* after = next->m_next;
        next->m_next = nullptr;
        next->m_finished = true;
        m_anyFinished = true;
        Queue(Kind::Dispose, next);
        next = after;
    }
}

// Start, interrupt, end and dispose stay queued, so listeners still hear how the entry's life goes
// on. During a drain the search begins after the item being raised, since erasing at or before it
// would shift the index Drain is using.
void AnimationState::DropPending(const TrackEntry* entry) {
    size_t from = m_draining ? m_drainIndex + 1 : 0;
    for (size_t i = from; i < m_queue.size();) {
        const Queued& q = m_queue[i];
        if (q.entry == entry && (q.kind == Kind::Complete || q.kind == Kind::Event)) {
            m_queue.erase(m_queue.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

// Raises the queue in order, to the entry's own listeners first, then the state's. A nested call
// from a callback returns at once; what it queued is raised by this loop, which rereads the size
// each round.
void AnimationState::Drain() {
    if (m_draining || m_queue.empty()) return;
    m_draining = true;
    for (m_drainIndex = 0; m_drainIndex < m_queue.size(); ++m_drainIndex) {
        // A copy, as callbacks may append to the queue and move its storage.
        Queued q = m_queue[m_drainIndex];
        TrackEntry& e = *q.entry;
        switch (q.kind) {
            case Kind::Start:
                e.start.Invoke(e);
                start.Invoke(e);
                break;
            case Kind::Interrupt:
                e.interrupt.Invoke(e);
                interrupt.Invoke(e);
                break;
            case Kind::End:
                e.end.Invoke(e);
                end.Invoke(e);
                break;
            case Kind::Dispose:
                e.dispose.Invoke(e);
                dispose.Invoke(e);
                break;
            case Kind::Complete:
                e.complete.Invoke(e);
                complete.Invoke(e);
                break;
            case Kind::Event:
                e.event.Invoke(e, *q.event);
                event.Invoke(e, *q.event);
                break;
        }
    }
    m_queue.clear();
    m_drainIndex = 0;
    m_draining = false;
}

void AnimationState::FreeFinished() {
    // Most updates end nothing: the list is only combed after something finished.
    if (!m_anyFinished) return;
    std::erase_if(m_entries, [](const std::unique_ptr<TrackEntry>& e) { return e->m_finished; });
    m_anyFinished = false;
}

// ---- Posing

void AnimationState::Apply(Skeleton& skeleton) const {
    // Done before the tracks are applied, so a slot that a live entry still keys gets its
    // attachment back below.
    for (int slotIndex : m_restoreSlots) {
        if (slotIndex >= 0 && slotIndex < static_cast<int>(skeleton.slots().size())) {
            skeleton.SetAttachment(slotIndex, skeleton.data().slots()[static_cast<size_t>(slotIndex)].attachmentName);
        }
    }
    m_restoreSlots.clear();
    for (const TrackEntry* current : m_tracks) {
        if (!current || current->delay > 0.0f) continue;
        if (current->m_mixingFrom) {
            float mix = current->mixDuration > 0.0f ? std::min(current->m_mixTime / current->mixDuration, 1.0f) : 1.0f;
            // The old entries are posed first, then the new one is laid over them by alpha * mix.
            // At mix 0.25 and full alpha, a bone keyed by both stands a quarter of the way from
            // old to new.
            ApplyMixingFrom(*current, skeleton, mix);
            ApplyEntry(*current, skeleton, current->alpha * mix, true);
        } else {
            ApplyEntry(*current, skeleton, current->alpha, true);
        }
    }
}

void AnimationState::ApplyMixingFrom(const TrackEntry& to, Skeleton& skeleton, float mix) const {
    const TrackEntry& from = *to.m_mixingFrom;
    if (from.m_mixingFrom) {
        float deeper = from.mixDuration > 0.0f ? std::min(from.m_mixTime / from.mixDuration, 1.0f) : 1.0f;
        ApplyMixingFrom(from, skeleton, deeper);
    }
    ApplyEntry(from, skeleton, from.alpha, mix < from.attachmentThreshold);
    auto& bones = skeleton.bones();
    // Bones only the old entry keys fade back to the setup pose as the mix goes on.
    for (const auto& timeline : from.m_animation->boneTimelines()) {
        // Bones the new entry keys are pulled over by its own blend afterwards. The others fade
        // here: a rotation 40 above setup becomes 30 at mix 0.25.
        if (to.m_animation->KeysBone(timeline.boneIndex)) continue;
        Bone& bone = bones[static_cast<size_t>(timeline.boneIndex)];
        const BoneData& setup = bone.data();
        bone.x += (setup.x - bone.x) * mix;
        bone.y += (setup.y - bone.y) * mix;
        bone.rotation += (setup.rotation - bone.rotation) * mix;
        bone.scaleX += (setup.scaleX - bone.scaleX) * mix;
        bone.scaleY += (setup.scaleY - bone.scaleY) * mix;
    }
    if (mix >= from.attachmentThreshold) {
        // Past the threshold the old entry's attachment keys no longer hold: back to setup.
        for (const auto& timeline : from.m_animation->attachmentTimelines()) {
            const SlotData& slot = skeleton.data().slots()[static_cast<size_t>(timeline.slotIndex)];
            skeleton.SetAttachment(slot.index, slot.attachmentName);
        }
    }
}

// Moves each bone from its present value towards the keyed pose by `alpha`; 1 replaces the value,
// 0 keeps it. Keys are relative to the setup pose: translation and rotation are added, scale is
// multiplied.
void AnimationState::ApplyEntry(const TrackEntry& entry, Skeleton& skeleton, float alpha, bool attachments) const {
    const float time = entry.AnimationTime();
    auto& bones = skeleton.bones();
    for (const auto& timeline : entry.m_animation->boneTimelines()) {
        Bone& bone = bones[static_cast<size_t>(timeline.boneIndex)];
        const BoneData& setup = bone.data();
        if (!timeline.translate.empty()) {
            auto t = SkeletalAnimation::Sample(timeline.translate, time, {0, 0, 0});
            bone.x += (setup.x + t.x - bone.x) * alpha;
            bone.y += (setup.y + t.y - bone.y) * alpha;
        }
        if (!timeline.rotate.empty()) {
            float r = SkeletalAnimation::Sample(timeline.rotate, time, 0.0f);
            bone.rotation += (setup.rotation + r - bone.rotation) * alpha;
        }
        if (!timeline.scale.empty()) {
            auto s = SkeletalAnimation::Sample(timeline.scale, time, {0, 1, 1});
            bone.scaleX += (setup.scaleX * s.x - bone.scaleX) * alpha;
            bone.scaleY += (setup.scaleY * s.y - bone.scaleY) * alpha;
        }
    }
    if (!attachments) return;
    for (const auto& timeline : entry.m_animation->attachmentTimelines()) {
        // Attachments switch rather than blend: the last key at or before `time` counts. Keys must
        // be in rising time order, as the search stops at the first later one. Before the first
        // key the slot is left as it is.
        const SkeletalAnimation::AttachmentKey* shown = nullptr;
        for (const auto& key : timeline.keys) {
            if (key.time <= time + 1e-6f)
                shown = &key;
            else
                break;
        }
        if (!shown) continue;
        const Slot& slot = skeleton.slots()[static_cast<size_t>(timeline.slotIndex)];
        if (slot.attachmentName() != shown->name) skeleton.SetAttachment(timeline.slotIndex, shown->name);
    }
}

}  // namespace engine
