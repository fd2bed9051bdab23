#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/anim/PathTweener.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/ShakeOptions.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweener.h"
#include "engine/anim/WaypointTweener.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

namespace detail {
// Value types a shake or punch can drive, seen as Vector3 (one-dimensional values use x).
inline Vector3 AsVector3(float v) { return {v, 0.0f, 0.0f}; }
inline Vector3 AsVector3(Vector2 v) { return {v.x, v.y, 0.0f}; }
inline Vector3 AsVector3(Vector3 v) { return v; }
template <class T>
T FromVector3(Vector3 v) {
    if constexpr (std::is_same_v<T, float>)
        return v.x;
    else if constexpr (std::is_same_v<T, Vector2>)
        return Vector2{v.x, v.y};
    else
        return v;
}
}  // namespace detail

/// The value-animation facility's front door: makes tweens of any value with a getter and a
/// setter, sequences, shakes, punches and paths, and controls running tweens by target or id.
/// Transform shortcuts are in TransformTweens. A shortcut for another component is a few lines
/// on ToProperty, for example an alpha fade:
///
///     Tweener<float>& DOFade(CanvasGroup& group, float alpha, float seconds) {
///         return Tweens::ToProperty(group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, alpha, seconds);
///     }
///
/// (the component is the target, so Tweens::Kill(group) stops it and destroying it ends it).
class Tweens {
public:
    /// Ease of tweens that set none (not of sequences, which are linear).
    static inline Ease defaultEase = Ease::OutQuad;
    /// Global speed of scaled tweens (on top of Time::timeScale).
    static inline float timeScale = 1.0f;
    /// Global speed of unscaled tweens.
    static inline float unscaledTimeScale = 1.0f;

    /// Tweens a value from what `getter` returns when it starts to `endValue` over `duration`
    /// seconds, writing through `setter`. T: float, int, Vector2, Vector3 or Color.
    template <class T>
    static Tweener<T>& To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        return TweenManager::Instance().Create<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration);
    }

    /// Tweens a property of an engine object (a component) that is the tween's target. `get` and
    /// `set` are member functions or callables taking the object: `T get(C&)`, `set(C&, T)`.
    /// They are only called while the object exists.
    template <class C, class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get, C&>>>
    static Tweener<T>& ToProperty(C& target, Get get, Set set, std::type_identity_t<T> endValue, float duration) {
        static_assert(std::is_base_of_v<Object, C>, "ToProperty needs an engine object as target");
        Ref<C> ref(target);
        auto& tween = To<T>(
            [ref, get]() -> T {
                C* object = ref.Get();
                return object ? static_cast<T>(std::invoke(get, *object)) : T{};
            },
            [ref, set](T value) {
                if (C* object = ref.Get()) std::invoke(set, *object, value);
            },
            endValue, duration);
        tween.SetTarget(target);
        return tween;
    }

    /// A float from `from` to `to` handed to `onValue` every update (no target).
    static Tweener<float>& Virtual(float from, float to, float duration, std::function<void(float)> onValue);
    /// A whole number from `from` to `to` handed to `onValue` every update (no target).
    static Tweener<int>& VirtualInt(int from, int to, float duration, std::function<void(int)> onValue);
    /// Calls `callback` after `delay` seconds (scaled, or real time with `unscaled`).
    static Sequence& DelayedCall(float delay, Tween::Callback callback, bool unscaled = false);
    /// An empty sequence, playing (append to it in the same frame).
    static Sequence& NewSequence();

    /// Shakes a value around its start value (see ShakeOptions) for `duration` seconds, with up
    /// to `strength` per axis; it ends back at the start. T: float (uses strength.x), Vector2, Vector3.
    template <class T>
    static WaypointTweener& Shake(std::type_identity_t<std::function<T()>> getter,
                                  std::type_identity_t<std::function<void(T)>> setter, float duration, Vector3 strength,
                                  ShakeOptions options = {}) {
        auto& tween = Waypoints<T>(std::move(getter), std::move(setter),
                                   WaypointTweener::ShakeSteps(duration, strength, options));
        tween.SetSnapping(options.snapping);
        return tween;
    }

    /// Punches a value: out by `punch`, then springing back around the start for `duration`
    /// seconds. T: float, Vector2, Vector3.
    template <class T>
    static WaypointTweener& Punch(std::type_identity_t<std::function<T()>> getter,
                                  std::type_identity_t<std::function<void(T)>> setter, std::type_identity_t<T> punch,
                                  float duration, int vibrato = 10, float elasticity = 1.0f) {
        return Waypoints<T>(std::move(getter), std::move(setter),
                            WaypointTweener::PunchSteps(duration, detail::AsVector3(punch), vibrato, elasticity));
    }

    /// Moves a Vector3 value along a path from its start value through `waypoints`.
    static PathTweener& Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                             std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                             int resolution = 10);

    // ---- Control by target or id (top-level tweens only; tweens inside sequences follow them)
    /// Kills the tweens of `target`; with `complete` they complete first. Returns how many.
    static int Kill(const Object& target, bool complete = false);
    static int Kill(ObjectId target, bool complete = false);
    /// Kills the tweens with this id (SetId).
    static int Kill(std::string_view id, bool complete = false);
    /// Kills every tween.
    static int KillAll(bool complete = false);
    static int Complete(const Object& target);
    static int Pause(const Object& target);
    static int Play(const Object& target);
    static int Restart(const Object& target);
    static int PlayForward(const Object& target);
    static int PlayBackwards(const Object& target);
    static int TogglePause(const Object& target);
    /// True when `target` has live tweens (playing ones only, when asked).
    static bool IsTweening(const Object& target, bool alsoCheckIfIsPlaying = false);
    /// The live tweens of `target`.
    static std::vector<Tween*> TweensOf(const Object& target);
    static int TotalActiveTweens();
    static int TotalPlayingTweens();

private:
    template <class T>
    static WaypointTweener& Waypoints(std::function<T()> getter, std::function<void(T)> setter,
                                      WaypointTweener::Steps steps) {
        return TweenManager::Instance().Create<WaypointTweener>(
            [getter]() { return getter ? detail::AsVector3(getter()) : Vector3{}; },
            [setter](Vector3 v) {
                if (setter) setter(detail::FromVector3<T>(v));
            },
            std::move(steps));
    }
    static int ByTarget(ObjectId target, const std::function<void(Tween&)>& action);
};

}  // namespace engine
