#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Easing.h"
#include "engine/core/Object.h"

namespace engine {

class Sequence;
class TweenManager;

/// How a tween with several loops goes round: from the start again, back and forth, or from
/// where the last loop ended (each loop adds the whole change once more).
enum class LoopType { Restart, Yoyo, Incremental };

/// A running value animation: a tweener (one value), a sequence of tweens, or a path / shake /
/// punch. Tweens are made by `Tweens`, `TransformTweens` (and the UI shortcuts built on them),
/// start playing at once and are advanced by the engine's frame loop after Update. Keep one
/// across frames as `Ref<Tween>` (or `Ref<Sequence>`...): it reads as null once the tween is
/// killed (a tween killed inside the tween update pass goes at the end of that pass).
///
/// Timing: the frame a tween is made in does not advance it (like WaitSeconds); from the next
/// frame on each update moves it by the frame's delta (scaled, or unscaled with SetUpdate(true))
/// times Tweens::timeScale times its own `timeScale`. The delay is waited once, before the first
/// loop. Positions below are in seconds of the tween's own time without the delay.
///
/// The setters return the tween for chaining. A tween nested in a sequence is driven by the
/// sequence: its control calls (Play, Pause, Kill...) are ignored.
class Tween : public Object {
public:
    using Callback = std::function<void()>;

    ~Tween() override;

    // ---- Settings (before the tween starts, unless said otherwise)
    /// Waits this many seconds before the first loop.
    Tween& SetDelay(float seconds);
    /// Plays `loops` loops (-1: endless) of the given kind.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// The ease of each loop; Unset means Tweens::defaultEase.
    Tween& SetEase(Ease ease);
    /// An ease with its back overshoot / elastic amplitude and elastic period.
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
    /// A curve as ease: progress in [0, 1] -> eased progress.
    Tween& SetEase(const AnimationCurve& curve);
    /// Any function as ease: progress in [0, 1] -> eased progress.
    Tween& SetEase(std::function<float(float)> ease);
    /// True: advances by real time, ignoring Time::timeScale.
    Tween& SetUpdate(bool unscaled);
    /// False keeps the tween after it completes, to be restarted or played backwards.
    Tween& SetAutoKill(bool autoKill = true);
    /// The object this tween animates; Tweens::Kill(target) finds it, and the tween dies
    /// (silently) once the target is destroyed.
    Tween& SetTarget(const Object& target);
    Tween& SetTarget(ObjectId target);
    /// A name for Tweens::Kill(id) and friends.
    Tween& SetId(std::string id);
    /// Tweeners: the end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);

    // ---- Callbacks (one of each; setting again replaces)
    /// First start, after the delay (again after Restart / Rewind).
    Tween& OnStart(Callback callback);
    /// Each time it goes from paused to playing (also at its first start).
    Tween& OnPlay(Callback callback);
    /// Each time Pause() stops it.
    Tween& OnPause(Callback callback);
    /// After every update that moved it.
    Tween& OnUpdate(Callback callback);
    /// At the end of every loop.
    Tween& OnStepComplete(Callback callback);
    /// When the last loop ends (never for endless loops).
    Tween& OnComplete(Callback callback);
    /// When it is rewound: Rewind(), or played backwards back to its start.
    Tween& OnRewind(Callback callback);
    /// When it is killed (also by auto-kill).
    Tween& OnKill(Callback callback);

    // ---- Control
    /// Resumes playing (in its current direction). A completed tween stays complete: use Restart.
    void Play();
    void Pause();
    void TogglePause();
    /// Plays towards the end.
    void PlayForward();
    /// Plays towards the start; the start rewinds it (OnRewind) and, with auto-kill, kills it.
    void PlayBackwards();
    /// Reverses the direction without changing playing / paused.
    void Flip();
    /// Back to the start without callbacks, then plays forward (waiting the delay again when
    /// includeDelay).
    void Restart(bool includeDelay = true);
    /// Back to the start without callbacks (but OnRewind) and paused.
    void Rewind(bool includeDelay = true);
    /// Jumps to the end, with the step-complete and complete callbacks; no effect on endless loops.
    void Complete();
    /// Removes the tween; with `complete` it is completed first (OnComplete runs).
    void Kill(bool complete = false);
    /// Jumps to `position` (seconds, loops included, delay excluded) without callbacks, then plays
    /// or stays paused. Huge positions (many loops) are fine.
    void Goto(float position, bool andPlay = false);

    // ---- Queries
    /// False once killed.
    bool IsActive() const { return !m_killed; }
    bool IsPlaying() const { return m_playing && !m_killed; }
    bool IsComplete() const { return m_complete; }
    bool IsBackwards() const { return m_backwards; }
    /// True inside a sequence.
    bool IsNested() const { return m_parent != nullptr; }
    /// True once it started (after its delay).
    bool IsStarted() const { return m_startFired; }
    /// One loop's length, or all loops (infinity for endless loops).
    float Duration(bool includeLoops = true) const;
    /// Time played (without the delay) in the current loop, or in all loops.
    float Elapsed(bool includeLoops = true) const;
    /// Elapsed / Duration, in [0, 1].
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const { return m_loops; }
    LoopType loopType() const { return m_loopType; }
    float Delay() const { return m_delay; }
    float ElapsedDelay() const { return m_elapsedDelay; }
    ObjectId target() const { return m_target; }
    const std::string& stringId() const { return m_stringId; }
    bool isUnscaled() const { return m_unscaled; }
    bool isRelative() const { return m_relative; }
    bool autoKill() const { return m_autoKill; }
    Ease ease() const { return m_ease; }

    /// Speed of this tween against its update clock (0 holds it); ignored inside a sequence.
    float timeScale = 1.0f;

protected:
    Tween();

    /// Captures start values; called once, when the tween first moves.
    virtual void Startup() {}
    /// Length of one loop in seconds.
    virtual double LoopDuration() const = 0;
    /// Shows the state at `posTo` within loop `pass` (0-based), coming from `posFrom` in the same
    /// loop. Without callbacks it is a jump (nested tweens take the state silently).
    virtual void Render(int pass, double posFrom, double posTo, bool callbacks) = 0;
    /// The eased progress of `t` in [0, 1] with this tween's ease settings.
    float EaseValue(float t) const;
    /// True while the target (if any) exists.
    bool TargetAlive() const;
    /// Whether the last completed state is the end (zero-length tweens have no position).
    bool atEnd() const { return m_complete; }

    /// Default ease of a kind of tween (sequences are linear).
    Ease m_ease = Ease::Unset;
    bool m_relative = false;

private:
    friend class Sequence;
    friend class TweenManager;

    // Moves to `full` (clamped to [0, full duration]) walking loop boundaries.
    void MoveTo(double full, bool callbacks);
    // Moves a zero-length tween to its start or end.
    void MoveZero(bool toEnd, bool callbacks);
    // Jumps without callbacks.
    void JumpTo(double full);
    // Advances a playing top-level tween by `dt` seconds of its own time.
    void Advance(float dt);
    // Startup plus the start callbacks.
    void EnsureStarted(bool callbacks);
    void ReachedEnd(bool callbacks);
    void ReachedStart(bool callbacks);
    double FullDuration() const;
    bool IsInfinite() const { return m_loops < 0; }
    int PassAt(double full, bool movingForward) const;
    // Positioning inside a parent sequence (local seconds, loops included).
    void NestedMoveTo(double local, bool callbacks);
    bool IgnoredBecauseNested(const char* what) const;

    float m_delay = 0.0f;
    float m_elapsedDelay = 0.0f;
    bool m_delayDone = true;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    float m_overshoot = Easing::DEFAULT_OVERSHOOT;
    float m_period = 0.0f;
    std::function<float(float)> m_customEase;
    std::shared_ptr<AnimationCurve> m_curve;
    bool m_unscaled = false;
    bool m_autoKill = true;
    ObjectId m_target;
    bool m_hasTarget = false;
    std::string m_stringId;

    double m_full = 0.0;
    bool m_playing = true;
    bool m_backwards = false;
    bool m_complete = false;
    bool m_killed = false;
    bool m_startupDone = false;
    bool m_startFired = false;
    int m_createdFrame = 0;
    bool m_orphan = false;         // made while no engine ran
    Sequence* m_parent = nullptr;  // owner when nested

    Callback m_onStart, m_onPlay, m_onPause, m_onUpdate, m_onStepComplete, m_onComplete, m_onRewind, m_onKill;
};

/// Re-declares the chainable Tween setters in a derived tween so that chains keep the derived
/// type: `Tweens::NewSequence().SetLoops(2).Append(...)`. Put it in the public part.
#define ENGINE_TWEEN_CHAIN(Type)                                                          \
    Type& SetDelay(float seconds) {                                                       \
        ::engine::Tween::SetDelay(seconds);                                               \
        return *this;                                                                     \
    }                                                                                     \
    Type& SetLoops(int loops, ::engine::LoopType type = ::engine::LoopType::Restart) {    \
        ::engine::Tween::SetLoops(loops, type);                                           \
        return *this;                                                                     \
    }                                                                                     \
    Type& SetEase(::engine::Ease ease) {                                                  \
        ::engine::Tween::SetEase(ease);                                                   \
        return *this;                                                                     \
    }                                                                                     \
    Type& SetEase(::engine::Ease ease, float overshootOrAmplitude, float period = 0.0f) { \
        ::engine::Tween::SetEase(ease, overshootOrAmplitude, period);                     \
        return *this;                                                                     \
    }                                                                                     \
    Type& SetEase(const ::engine::AnimationCurve& curve) {                                \
        ::engine::Tween::SetEase(curve);                                                  \
        return *this;                                                                     \
    }                                                                                     \
    Type& SetEase(std::function<float(float)> ease) {                                     \
        ::engine::Tween::SetEase(std::move(ease));                                        \
        return *this;                                                                     \
    }                                                                                     \
    Type& SetUpdate(bool unscaled) {                                                      \
        ::engine::Tween::SetUpdate(unscaled);                                             \
        return *this;                                                                     \
    }                                                                                     \
    Type& SetAutoKill(bool autoKill = true) {                                             \
        ::engine::Tween::SetAutoKill(autoKill);                                           \
        return *this;                                                                     \
    }                                                                                     \
    Type& SetTarget(const ::engine::Object& target) {                                     \
        ::engine::Tween::SetTarget(target);                                               \
        return *this;                                                                     \
    }                                                                                     \
    Type& SetTarget(::engine::ObjectId target) {                                          \
        ::engine::Tween::SetTarget(target);                                               \
        return *this;                                                                     \
    }                                                                                     \
    Type& SetId(std::string id) {                                                         \
        ::engine::Tween::SetId(std::move(id));                                            \
        return *this;                                                                     \
    }                                                                                     \
    Type& SetRelative(bool relative = true) {                                             \
        ::engine::Tween::SetRelative(relative);                                           \
        return *this;                                                                     \
    }                                                                                     \
    Type& OnStart(Callback c) {                                                           \
        ::engine::Tween::OnStart(std::move(c));                                           \
        return *this;                                                                     \
    }                                                                                     \
    Type& OnPlay(Callback c) {                                                            \
        ::engine::Tween::OnPlay(std::move(c));                                            \
        return *this;                                                                     \
    }                                                                                     \
    Type& OnPause(Callback c) {                                                           \
        ::engine::Tween::OnPause(std::move(c));                                           \
        return *this;                                                                     \
    }                                                                                     \
    Type& OnUpdate(Callback c) {                                                          \
        ::engine::Tween::OnUpdate(std::move(c));                                          \
        return *this;                                                                     \
    }                                                                                     \
    Type& OnStepComplete(Callback c) {                                                    \
        ::engine::Tween::OnStepComplete(std::move(c));                                    \
        return *this;                                                                     \
    }                                                                                     \
    Type& OnComplete(Callback c) {                                                        \
        ::engine::Tween::OnComplete(std::move(c));                                        \
        return *this;                                                                     \
    }                                                                                     \
    Type& OnRewind(Callback c) {                                                          \
        ::engine::Tween::OnRewind(std::move(c));                                          \
        return *this;                                                                     \
    }                                                                                     \
    Type& OnKill(Callback c) {                                                            \
        ::engine::Tween::OnKill(std::move(c));                                            \
        return *this;                                                                     \
    }

}  // namespace engine
