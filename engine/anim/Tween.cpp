/*
 * Keeps one position for a tween, m_full, in seconds over all its loops, and turns it into a loop
 * index and a place in that loop for Render to show. Frame time enters through Advance, which
 * waits out the delay, runs the start step and passes the new position to MoveTo; control calls
 * that must stay silent use JumpTo instead. Zero-length tweens have no usable position, so
 * MoveZero tracks them by m_complete alone. Callbacks may kill or pause the tween, so m_killed is
 * read again after them before any more work is done.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Positions closer than this to a loop boundary or the end count as on it (frame deltas are
// floats; their sums drift by far less).
constexpr double EPS = 1e-6;
// Relative bias when turning a position into a loop index.
constexpr double INDEX_BIAS = 1e-9;
// Loop boundaries walked one by one (with callbacks) in a single update; beyond, the tween jumps.
constexpr int MAX_LOOPS_PER_MOVE = 10000;

}  // namespace

Tween::Tween() : m_createdFrame(Time::frameCount) {}

Tween::~Tween() = default;

Tween& Tween::SetDelay(float seconds) {
    m_delay = std::max(seconds, 0.0f);
    m_elapsedDelay = 0.0f;
    m_delayDone = m_delay <= 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1 (endless) and 0 becomes 1, so SetLoops(0) still plays one
    // loop.
    m_loops = loops < 0 ? -1 : std::max(loops, 1);
    m_loopType = type;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    m_ease = ease;
    // EaseValue tries the custom function, then the curve, then the enum, so a setter has to clear
    // the sources that would win over its own.
    m_customEase = {};
    m_curve.reset();
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    SetEase(ease);
    m_overshoot = overshootOrAmplitude;
    m_period = period;
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    m_customEase = {};
    m_curve = std::make_shared<AnimationCurve>(curve);
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> ease) {
    m_curve.reset();
    m_customEase = std::move(ease);
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    m_unscaled = unscaled;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    m_autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) { return SetTarget(target.id()); }

Tween& Tween::SetTarget(ObjectId target) {
    m_target = target;
    // An id with index 0 means no target; TargetAlive then stays true, so such a tween does not
    // depend on any object.
    m_hasTarget = target.index != 0;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    m_stringId = std::move(id);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    m_relative = relative;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    m_onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnPlay(Callback callback) {
    m_onPlay = std::move(callback);
    return *this;
}
Tween& Tween::OnPause(Callback callback) {
    m_onPause = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
    m_onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
    m_onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Callback callback) {
    m_onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnRewind(Callback callback) {
    m_onRewind = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(Callback callback) {
    m_onKill = std::move(callback);
    return *this;
}

float Tween::EaseValue(float t) const {
    // Only the input is clamped: a function or curve may return values outside [0, 1] to
    // overshoot.
    if (m_customEase) return m_customEase(std::clamp(t, 0.0f, 1.0f));
    if (m_curve) return m_curve->Evaluate(std::clamp(t, 0.0f, 1.0f));
    Ease ease = m_ease == Ease::Unset ? Tweens::defaultEase : m_ease;
    return Easing::Evaluate(ease, t, m_overshoot, m_period);
}

bool Tween::TargetAlive() const { return !m_hasTarget || Object::IsAlive(m_target); }

bool Tween::IgnoredBecauseNested(const char* what) const {
    if (!m_parent) return false;
    Log::Warning(std::string("Tween: ") + what + " is ignored for a tween inside a sequence; control the sequence");
    return true;
}

double Tween::FullDuration() const {
    if (IsInfinite()) return std::numeric_limits<double>::infinity();
    return LoopDuration() * m_loops;
}

// A position on a loop boundary belongs to two loops, and `arriving` picks the one that ends
// there. With 2-second loops, position 4 gives loop 1 when arriving (ceil 2 - 1) and loop 2 when
// leaving (floor 2), before the cap to the last loop. The bias keeps rounding in the division from
// shifting the index by one.
int Tween::PassAt(double full, bool arriving) const {
    double d = LoopDuration();
    if (d <= 0.0 || full <= 0.0) return 0;
    double loops = full / d;
    int pass = arriving ? Mathf::SaturatingAdd(Mathf::ClampToInt(std::ceil(loops - INDEX_BIAS)), -1)
                        : Mathf::ClampToInt(std::floor(loops + INDEX_BIAS));
    pass = std::max(pass, 0);
    // m_loops is -1 for endless tweens, so the cap must not apply to them.
    if (!IsInfinite()) pass = std::min(pass, m_loops - 1);
    return pass;
}

// The two flags are separate because Restart and Rewind clear only m_startFired: OnStart runs
// again, while Startup keeps the start values it captured the first time. Each flag is set before
// its call, so a nested call cannot run that step twice.
void Tween::EnsureStarted(bool callbacks) {
    if (!m_startupDone) {
        m_startupDone = true;
        Startup();
    }
    if (!m_startFired && callbacks) {
        m_startFired = true;
        if (m_onStart) m_onStart();
        if (!m_parent && m_onPlay && !m_killed) m_onPlay();
    }
}

void Tween::Advance(float dt) {
    if (!m_playing || m_killed) return;
    if (!m_delayDone) {
        // Playing backwards does not wait for the delay.
        if (m_backwards) {
            m_delayDone = true;
        } else {
            m_elapsedDelay += dt;
            if (static_cast<double>(m_elapsedDelay) + EPS < m_delay) return;
            // Time beyond the delay goes into the first loop: with a delay of 0.5, 0.48 already
            // waited and a frame of 0.04, the tween moves by 0.02.
            dt = std::max(m_elapsedDelay - m_delay, 0.0f);
            m_elapsedDelay = m_delay;
            m_delayDone = true;
        }
    }
    EnsureStarted(true);
    // OnStart or OnPlay may have killed or paused the tween; this frame then does not move it.
    if (m_killed || !m_playing) return;
    if (LoopDuration() <= 0.0) {
        MoveZero(!m_backwards, true);
        return;
    }
    MoveTo(m_full + (m_backwards ? -static_cast<double>(dt) : static_cast<double>(dt)), true);
}

void Tween::MoveZero(bool toEnd, bool callbacks) {
    // m_complete is the whole state here, so asking for the side already shown does nothing and
    // runs no callbacks.
    if (toEnd == m_complete) return;
    m_full = 0.0;
    m_complete = toEnd;
    // The end is shown in the last loop (index 2 for 3 loops), the start in loop 0; endless tweens
    // use loop 0 for both.
    Render(toEnd ? std::max(m_loops, 1) - 1 : 0, 0.0, 0.0, callbacks);
    if (m_killed || !callbacks) return;
    if (m_onUpdate) m_onUpdate();
    if (m_killed) return;
    if (toEnd) {
        if (m_onStepComplete) m_onStepComplete();
        if (!m_killed) ReachedEnd(true);
    } else {
        ReachedStart(true);
    }
}

void Tween::JumpTo(double full) {
    double d = LoopDuration();
    if (d <= 0.0) {
        MoveZero(full > 0.0, false);
        return;
    }
    double end = FullDuration();
    full = std::clamp(full, 0.0, end);
    // Snapping to the exact end lets the m_complete test below succeed despite float drift.
    if (!IsInfinite() && full > end - EPS) full = end;
    // Landing on a boundary shows the end of the finished loop: with 1-second loops, 2.0 renders
    // loop 1 at 1.0, not loop 2 at 0.
    int pass = PassAt(full, true);
    double pos = full - pass * d;
    m_full = full;
    m_complete = !IsInfinite() && full >= end;
    Render(pass, pos, pos, false);
}

// Splits a move at each loop boundary so that Render never gets a range crossing two loops. With
// 1-second loops, 0.5 to 2.2 renders loop 0 from 0.5 to 1, loop 1 from 0 to 1, then loop 2 from 0
// to 0.2. OnUpdate then runs once and OnStepComplete twice.
void Tween::MoveTo(double target, bool callbacks) {
    double d = LoopDuration();
    if (d <= 0.0) {
        MoveZero(target > 0.0, callbacks);
        return;
    }
    if (!callbacks) {
        JumpTo(target);
        return;
    }
    const bool infinite = IsInfinite();
    const double end = FullDuration();
    if (target < 0.0) target = 0.0;
    if (!infinite && target > end - EPS) target = end;
    double from = m_full;
    if (target == from) return;

    const bool forward = target > from;
    int steps = 0;
    if (forward) {
        int pass = PassAt(from, false);
        while (true) {
            double boundary = (pass + 1) * d;
            if (boundary > target + EPS) break;
            if (!infinite && pass + 1 >= m_loops) boundary = end;
            Render(pass, from - pass * d, d, true);
            // Render can run callbacks of nested tweens, which may kill this one.
            if (m_killed) return;
            m_full = boundary;
            from = boundary;
            ++steps;
            if (!infinite && pass + 1 >= m_loops) break;
            ++pass;
            // Skipped loops are not added to `steps`, so OnStepComplete does not run for them.
            if (steps >= MAX_LOOPS_PER_MOVE) {
                // Far too many loops for one update: skip to the target's loop silently.
                pass = PassAt(target, false);
                from = pass * d;
                JumpTo(from);
            }
        }
        // If the walk ended on a boundary up to EPS past the target, the position takes that
        // boundary, so later tests see an exact loop end.
        if (target > from)
            Render(pass, from - pass * d, target - pass * d, true);
        else
            target = from;
    } else {
        // Going back from a boundary starts at the end of the earlier loop: from 2.0 with 1-second
        // loops, loop 1 is rendered from 1 to 0.
        int pass = PassAt(from, true);
        while (true) {
            double boundary = pass * d;
            if (boundary < target - EPS) break;
            Render(pass, from - pass * d, 0.0, true);
            if (m_killed) return;
            m_full = boundary;
            from = boundary;
            // Reaching the start of loop 0 is not counted as a step; ReachedStart reports it
            // through OnRewind.
            if (pass == 0) break;
            ++steps;
            --pass;
            if (steps >= MAX_LOOPS_PER_MOVE) {
                pass = PassAt(target, true);
                from = (pass + 1) * d;
                JumpTo(from);
            }
        }
        if (target < from)
            Render(pass, from - pass * d, target - pass * d, true);
        else
            target = from;
    }
    if (m_killed) return;
    m_full = target;
    m_complete = !infinite && target >= end;
    // Position and m_complete are already final here, so callbacks that query the tween see the
    // new state.
    if (m_onUpdate) m_onUpdate();
    for (int i = 0; i < steps && !m_killed; ++i) {
        if (m_onStepComplete) m_onStepComplete();
    }
    if (m_killed) return;
    if (forward && !infinite && target >= end)
        ReachedEnd(true);
    else if (!forward && target <= 0.0)
        ReachedStart(true);
}

void Tween::ReachedEnd(bool callbacks) {
    m_complete = true;
    // Stopped before OnComplete, so a Restart made in that callback is not undone here. A nested
    // tween keeps its flag, since its parent moves it.
    if (!m_parent) m_playing = false;
    if (callbacks && m_onComplete) m_onComplete();
    if (!m_parent && m_autoKill && !m_killed) Kill(false);
}

void Tween::ReachedStart(bool callbacks) {
    if (m_parent) {
        if (callbacks && m_onRewind) m_onRewind();
        return;
    }
    m_playing = false;
    if (callbacks && m_onRewind) m_onRewind();
    if (m_autoKill && !m_killed) Kill(false);
}

void Tween::NestedMoveTo(double local, bool callbacks) {
    double d = LoopDuration();
    if (d <= 0.0) {
        bool toEnd = local > 0.0;
        if (toEnd == m_complete) return;
        if (!m_startupDone) {
            m_startupDone = true;
            Startup();
        }
        if (toEnd) EnsureStarted(callbacks);
        MoveZero(toEnd, callbacks);
        return;
    }
    local = std::clamp(local, 0.0, FullDuration());
    // Returning before Startup delays the capture of start values until the parent really moves
    // this tween.
    if (local == m_full) return;
    if (!m_startupDone) {
        m_startupDone = true;
        Startup();
    }
    // Only forward movement fires the start callbacks; moving backwards may need Startup but does
    // not count as a start.
    if (local > m_full) EnsureStarted(callbacks);
    MoveTo(local, callbacks);
}

void Tween::Play() {
    if (m_killed || IgnoredBecauseNested("Play")) return;
    if (m_playing) return;
    // Nothing is left to play in this direction, so the tween stays paused; the next test does the
    // same for one already at its start and set to go backwards.
    if (m_complete && !m_backwards) return;
    if (m_backwards && m_startupDone && m_full <= 0.0 && !m_complete) return;
    m_playing = true;
    // Before the first start OnPlay is left to EnsureStarted, otherwise it would run twice.
    if (m_startFired && m_onPlay) m_onPlay();
}

void Tween::Pause() {
    if (m_killed || IgnoredBecauseNested("Pause")) return;
    if (!m_playing) return;
    m_playing = false;
    if (m_onPause) m_onPause();
}

void Tween::TogglePause() {
    if (m_playing)
        Pause();
    else
        Play();
}

void Tween::PlayForward() {
    if (m_killed || IgnoredBecauseNested("PlayForward")) return;
    m_backwards = false;
    Play();
}

void Tween::PlayBackwards() {
    if (m_killed || IgnoredBecauseNested("PlayBackwards")) return;
    m_backwards = true;
    Play();
}

void Tween::Flip() {
    if (m_killed || IgnoredBecauseNested("Flip")) return;
    m_backwards = !m_backwards;
}

void Tween::Restart(bool includeDelay) {
    if (m_killed || IgnoredBecauseNested("Restart")) return;
    TweenManager::BusyScope busy;
    // Before Startup there are no captured values to render, so only the fields are reset.
    if (m_startupDone) JumpTo(0.0);
    m_full = 0.0;
    m_complete = false;
    m_backwards = false;
    if (includeDelay) {
        m_elapsedDelay = 0.0f;
        m_delayDone = m_delay <= 0.0f;
    }
    m_startFired = false;
    m_playing = true;
}

void Tween::Rewind(bool includeDelay) {
    if (m_killed || IgnoredBecauseNested("Rewind")) return;
    TweenManager::BusyScope busy;
    // Read before the reset. m_complete covers zero-length tweens, whose m_full stays 0 even at
    // the end.
    bool moved = m_full > 0.0 || m_complete;
    if (m_startupDone) JumpTo(0.0);
    m_full = 0.0;
    m_complete = false;
    m_backwards = false;
    m_playing = false;
    if (includeDelay) {
        m_elapsedDelay = 0.0f;
        m_delayDone = m_delay <= 0.0f;
    }
    m_startFired = false;
    if (moved && m_onRewind) m_onRewind();
}

void Tween::Complete() {
    if (m_killed || IgnoredBecauseNested("Complete")) return;
    if (IsInfinite()) return;
    TweenManager::BusyScope busy;
    m_delayDone = true;
    m_elapsedDelay = m_delay;
    EnsureStarted(true);
    if (m_killed) return;
    // Runs whether the tween is paused or set to go backwards, and walks the remaining loops so
    // their step callbacks run.
    if (LoopDuration() <= 0.0)
        MoveZero(true, true);
    else if (!m_complete)
        MoveTo(FullDuration(), true);
}

void Tween::Kill(bool complete) {
    if (m_killed || IgnoredBecauseNested("Kill")) return;
    TweenManager::BusyScope busy;
    if (complete && !IsInfinite()) Complete();
    // With auto-kill, Complete has already killed the tween through ReachedEnd; going on would run
    // OnKill twice.
    if (m_killed) return;
    // Set before OnKill, so a Kill call from inside that callback returns at once.
    m_killed = true;
    m_playing = false;
    if (m_onKill) m_onKill();
    TweenManager::Instance().Discard(*this);
}

void Tween::Goto(float position, bool andPlay) {
    if (m_killed || IgnoredBecauseNested("Goto")) return;
    TweenManager::BusyScope busy;
    m_delayDone = true;
    m_elapsedDelay = m_delay;
    // Startup alone runs here; OnStart and OnPlay wait for the next Advance that plays the tween.
    if (!m_startupDone) {
        m_startupDone = true;
        Startup();
    }
    JumpTo(std::max(static_cast<double>(position), 0.0));
    m_playing = andPlay;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return static_cast<float>(LoopDuration());
    return static_cast<float>(FullDuration());
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return static_cast<float>(m_full);
    double d = LoopDuration();
    if (d <= 0.0) return 0.0f;
    // A finished loop reads as full rather than empty: position 4 with 2-second loops gives 2, not
    // 0.
    return static_cast<float>(m_full - PassAt(m_full, true) * d);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    double d = LoopDuration();
    if (d <= 0.0) return m_complete ? 1.0f : 0.0f;
    if (includeLoops) {
        // Dividing by the infinite total would always give 0, so endless tweens report progress in
        // the current loop.
        if (IsInfinite()) return static_cast<float>(Elapsed(false) / d);
        return static_cast<float>(m_full / FullDuration());
    }
    return static_cast<float>(Elapsed(false) / d);
}

int Tween::CompletedLoops() const {
    double d = LoopDuration();
    if (d <= 0.0) return m_complete ? std::max(m_loops, 1) : 0;
    // The bias counts a loop whose quotient falls just short of a whole number, such as
    // 2.9999999999, as done.
    int done = Mathf::ClampToInt(std::floor(m_full / d + INDEX_BIAS));
    return IsInfinite() ? done : std::min(done, m_loops);
}

}  // namespace engine
