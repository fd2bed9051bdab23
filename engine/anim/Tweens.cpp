/*
 * Builds the non-template tweens and applies bulk controls to running ones, all through the single
 * TweenManager. Factories leave ownership with the manager and return a reference for chaining.
 * Controls select tweens with a filter and pass an action to ForEach, while queries use Find or
 * the counters and change nothing. Both see only what the manager holds directly, so tweens
 * released into a sequence are not matched.
 */
#include "engine/anim/Tweens.h"

namespace engine {

// The getter returns the captured from, so the tween starts there instead of reading live state,
// and the current value reaches the caller only through onValue.
Tweener<float>& Tweens::Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    return To<float>([from]() { return from; },
                     [onValue = std::move(onValue)](float v) {
                         // Calling an empty std::function would throw, so a missing callback is
                         // skipped.
                         if (onValue) onValue(v);
                     },
                     to, duration);
}

Tweener<int>& Tweens::VirtualInt(int from, int to, float duration, std::function<void(int)> onValue) {
    return To<int>([from]() { return from; },
                   [onValue = std::move(onValue)](int v) {
                       if (onValue) onValue(v);
                   },
                   to, duration);
}

// The delay is an interval in a sequence with the callback placed right behind it. Returning the
// sequence lets the caller kill it before the callback is due.
Sequence& Tweens::DelayedCall(float delay, Tween::Callback callback, bool unscaled) {
    Sequence& sequence = NewSequence();
    sequence.AppendInterval(delay).AppendCallback(std::move(callback)).SetUpdate(unscaled);
    return sequence;
}

Sequence& Tweens::NewSequence() { return TweenManager::Instance().Create<Sequence>(); }

PathTweener& Tweens::Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                          std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
    return TweenManager::Instance().Create<PathTweener>(std::move(getter), std::move(setter), std::move(waypoints),
                                                        duration, type, resolution);
}

int Tweens::ByTarget(ObjectId target, const std::function<void(Tween&)>& action) {
    // An id with index 0 ends here with no match, before it is compared with the target of a
    // tween.
    if (target.index == 0) return 0;
    return TweenManager::Instance().ForEach([target](const Tween& t) { return t.target() == target; }, action);
}

int Tweens::Kill(const Object& target, bool complete) { return Kill(target.id(), complete); }

int Tweens::Kill(ObjectId target, bool complete) {
    return ByTarget(target, [complete](Tween& t) { t.Kill(complete); });
}

int Tweens::Kill(std::string_view id, bool complete) {
    std::string key(id);
    return TweenManager::Instance().ForEach([key](const Tween& t) { return t.stringId() == key; },
                                            [complete](Tween& t) { t.Kill(complete); });
}

int Tweens::KillAll(bool complete) {
    return TweenManager::Instance().ForEach([](const Tween&) { return true; },
                                            [complete](Tween& t) { t.Kill(complete); });
}

int Tweens::Complete(const Object& target) {
    return ByTarget(target.id(), [](Tween& t) { t.Complete(); });
}
// The result counts matched tweens, so one that was already paused is included.
int Tweens::Pause(const Object& target) {
    return ByTarget(target.id(), [](Tween& t) { t.Pause(); });
}
int Tweens::Play(const Object& target) {
    return ByTarget(target.id(), [](Tween& t) { t.Play(); });
}
int Tweens::Restart(const Object& target) {
    return ByTarget(target.id(), [](Tween& t) { t.Restart(); });
}
int Tweens::PlayForward(const Object& target) {
    return ByTarget(target.id(), [](Tween& t) { t.PlayForward(); });
}
int Tweens::PlayBackwards(const Object& target) {
    return ByTarget(target.id(), [](Tween& t) { t.PlayBackwards(); });
}
int Tweens::TogglePause(const Object& target) {
    return ByTarget(target.id(), [](Tween& t) { t.TogglePause(); });
}

bool Tweens::IsTweening(const Object& target, bool alsoCheckIfIsPlaying) {
    ObjectId id = target.id();
    return !TweenManager::Instance()
                .Find([id, alsoCheckIfIsPlaying](const Tween& t) {
                    // Without the flag a paused tween is enough for true; with it, at least one
                    // must be playing.
                    return t.target() == id && (!alsoCheckIfIsPlaying || t.IsPlaying());
                })
                .empty();
}

// The pointers do not own the tweens and dangle once the manager deletes them, so use them before
// anything can kill those tweens.
std::vector<Tween*> Tweens::TweensOf(const Object& target) {
    ObjectId id = target.id();
    return TweenManager::Instance().Find([id](const Tween& t) { return t.target() == id; });
}

// Paused tweens count here but not in TotalPlayingTweens.
int Tweens::TotalActiveTweens() { return TweenManager::Instance().ActiveCount(); }
int Tweens::TotalPlayingTweens() { return TweenManager::Instance().PlayingCount(); }

}  // namespace engine
