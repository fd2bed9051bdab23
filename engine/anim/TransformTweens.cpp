/*
 * Creates tweens that read and write a Transform through pairs of getter and setter functions. A
 * creating method picks a channel (world or local position, scale or rotation) and hands it to a
 * shared builder, which starts the tween through Tweens and sets the transform as its target. That
 * target is what the control methods at the end use to find the tweens again, so a new builder
 * must set it as well. Channels hold the transform by Ref and so tolerate its destruction while a
 * tween still exists.
 */
#include "engine/anim/TransformTweens.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// One value of a transform as a tween reads and writes it.
template <class T>
struct Channel {
    // Current value, read from the transform on each call and not cached.
    std::function<T()> get;
    // Writes a whole value back; a single axis therefore has to be merged into the current vector
    // first, as Axis does.
    std::function<void(T)> set;
};

// A property of `transform` through its getter and setter; once the transform is gone, reads
// give T{} and writes do nothing.
template <class T>
Channel<T> Property(Transform& transform, T (Transform::*get)() const, void (Transform::*set)(T)) {
    // Both lambdas capture their own copy of this Ref. Capturing the `transform` reference instead
    // would leave them dangling once the object is destroyed.
    Ref<Transform> t(transform);
    return {[t, get]() { return t ? ((*t).*get)() : T{}; },
            [t, set](T value) {
                if (t) ((*t).*set)(value);
            }};
}

// World channels go through the world getter and setter together. Pairing a world getter with a
// local setter would make a parented object jump when the tween first writes.
Channel<Vector3> WorldPosition(Transform& transform) {
    return Property(transform, &Transform::position, &Transform::SetPosition);
}
Channel<Vector3> LocalPosition(Transform& transform) {
    return Property(transform, &Transform::localPosition, &Transform::SetLocalPosition);
}
Channel<Vector3> LocalScale(Transform& transform) {
    return Property(transform, &Transform::localScale, &Transform::SetLocalScale);
}
Channel<float> WorldRotation(Transform& transform) {
    return Property(transform, &Transform::rotationZ, &Transform::SetRotationZ);
}
Channel<float> LocalRotation(Transform& transform) {
    return Property(transform, &Transform::localRotationZ, &Transform::SetLocalRotationZ);
}

// Tweens all three components as one value, so z is driven to endValue.z as well. To move x or y
// and leave the rest alone, use Axis.
Tweener<Vector3>& Whole(Transform& transform, Channel<Vector3> channel, Vector3 endValue, float duration,
                        bool snapping) {
    return Tweens::To<Vector3>(std::move(channel.get), std::move(channel.set), endValue, duration)
        .SetSnapping(snapping)
        .SetTarget(transform);
}

// One axis (0: x, 1: y) of a Vector3 channel.
Tweener<float>& Axis(Transform& transform, Channel<Vector3> channel, int axis, float endValue, float duration,
                     bool snapping) {
    // Moved into locals because the getter is needed in two lambdas, one to read the axis and one
    // to merge it; each lambda captures a copy.
    auto get = std::move(channel.get);
    auto set = std::move(channel.set);
    auto& tween = Tweens::To<float>(
        [get, axis]() {
            Vector3 v = get();
            return axis == 0 ? v.x : v.y;
        },
        [get, set, axis](float value) {
            // The vector is read afresh at each write, so the other components keep what anything
            // else has set meanwhile. With the position at (1, 5, 0), writing x = 3 gives (3, 5,
            // 0). This lets an x tween and a y tween run on the same transform together; a vector
            // remembered from the start would undo the other one's progress.
            Vector3 v = get();
            (axis == 0 ? v.x : v.y) = value;
            set(v);
        },
        endValue, duration);
    tween.SetSnapping(snapping).SetTarget(transform);
    return tween;
}

// Tweens an angle in degrees. FastBeyond360 takes neither branch below, so its end angle is used
// as given: 0 to 720 makes two full turns.
Tweener<float>& Rotation(Transform& transform, Channel<float> channel, float endAngle, float duration,
                         RotateMode mode) {
    auto& tween = Tweens::To<float>(std::move(channel.get), std::move(channel.set), endAngle, duration);
    tween.SetTarget(transform);
    if (mode == RotateMode::LocalAxisAdd) {
        // Here endAngle is an amount to add and not a target: from 30, an endAngle of 90 ends at
        // 120.
        tween.SetRelative(true);
    } else if (mode == RotateMode::Fast) {
        // The end is rewritten relative to the actual start angle, which is why this is a startup
        // step and not done on endAngle here. From 350 to 10 the difference is 20, so the end
        // becomes 370 and the object turns 20 degrees forward instead of 340 back.
        tween.SetStartupAdjust([](float& start, float& end) { end = start + Mathf::DeltaAngle(start, end); });
    }
    return tween;
}

// Builds a jump as one tween of the whole position: a blend from start to end, with the hops added
// to y on top. Start and end may therefore differ in height, and each arc rises from the sloping
// line between them.
Tweener<Vector3>& Jump(Transform& transform, Channel<Vector3> channel, Vector3 endValue, float jumpPower, int numJumps,
                       float duration, bool snapping) {
    // At least one hop, so zero or a negative count still jumps once.
    int jumps = std::max(numJumps, 1);
    auto& tween = Tweens::To<Vector3>(std::move(channel.get), std::move(channel.set), endValue, duration);
    tween.SetInterpolator([jumpPower, jumps](const Vector3& from, const Vector3& to, float p) {
        Vector3 v = TweenTraits<Vector3>::Blend(from, to, p);
        // The whole part of `hop` counts finished hops and the fraction `q` is the progress within
        // the current one. With 2 jumps, p = 0.25 gives hop 0.5 and q 0.5, the top of the first
        // arc; p = 0.5 gives hop 1 and q 0, the landing between them.
        float hop = p * static_cast<float>(jumps);
        float q = hop - std::floor(hop);
        // Keeps the ends on the plain blend, also when p lies outside 0 to 1. With 2 jumps, p =
        // 1.1 would otherwise give q = 0.2 and lift the object by 0.64 of jumpPower after it has
        // landed.
        if (p >= 1.0f || p <= 0.0f) q = 0.0f;
        // 4q(1 - q) is a parabola that is 0 at q = 0 and q = 1 and reaches 1 at q = 0.5, so
        // jumpPower is the height of each hop. A negative jumpPower turns the arcs downwards.
        v.y += jumpPower * 4.0f * q * (1.0f - q);
        return v;
    });
    tween.SetSnapping(snapping).SetTarget(transform);
    return tween;
}

// A template so that one builder serves both vector channels and the single rotation angle. The
// strength is a Vector3 in either case.
template <class T>
WaypointTweener& Shake(Transform& transform, Channel<T> channel, float duration, Vector3 strength,
                       ShakeOptions options) {
    return Tweens::Shake<T>(std::move(channel.get), std::move(channel.set), duration, strength, options)
        .SetTarget(transform);
}

// Unlike in Shake, the punch has the channel's own type: a vector for position and scale, a plain
// angle for rotation.
template <class T>
WaypointTweener& Punch(Transform& transform, Channel<T> channel, T punch, float duration, int vibrato,
                       float elasticity) {
    return Tweens::Punch<T>(std::move(channel.get), std::move(channel.set), punch, duration, vibrato, elasticity)
        .SetTarget(transform);
}

// The waypoints must be in the same space as the channel, since nothing here converts them. They
// are taken by value and moved along, so a caller's list is copied at most once on the way in.
PathTweener& Path(Transform& transform, Channel<Vector3> channel, std::vector<Vector3> waypoints, float duration,
                  PathType type, int resolution) {
    return Tweens::Path(std::move(channel.get), std::move(channel.set), std::move(waypoints), duration, type,
                        resolution)
        .SetTarget(transform);
}

}  // namespace

// The target is a fixed world position: if the parent moves during the tween, the object still
// heads for the same point in the world. DOLocalMove moves along with the parent instead.
Tweener<Vector3>& TransformTweens::DOMove(Transform& transform, Vector3 endValue, float duration, bool snapping) {
    return Whole(transform, WorldPosition(transform), endValue, duration, snapping);
}

Tweener<float>& TransformTweens::DOMoveX(Transform& transform, float endValue, float duration, bool snapping) {
    return Axis(transform, WorldPosition(transform), 0, endValue, duration, snapping);
}

Tweener<float>& TransformTweens::DOMoveY(Transform& transform, float endValue, float duration, bool snapping) {
    return Axis(transform, WorldPosition(transform), 1, endValue, duration, snapping);
}

Tweener<Vector3>& TransformTweens::DOLocalMove(Transform& transform, Vector3 endValue, float duration, bool snapping) {
    return Whole(transform, LocalPosition(transform), endValue, duration, snapping);
}

Tweener<float>& TransformTweens::DOLocalMoveX(Transform& transform, float endValue, float duration, bool snapping) {
    return Axis(transform, LocalPosition(transform), 0, endValue, duration, snapping);
}

Tweener<float>& TransformTweens::DOLocalMoveY(Transform& transform, float endValue, float duration, bool snapping) {
    return Axis(transform, LocalPosition(transform), 1, endValue, duration, snapping);
}

// There is no world version of the scale tweens, and no snapping parameter: it is fixed to false
// for scale.
Tweener<Vector3>& TransformTweens::DOScale(Transform& transform, Vector3 endValue, float duration) {
    return Whole(transform, LocalScale(transform), endValue, duration, false);
}

// Sets z as well as x and y, in contrast to the single-strength DOShakeScale, which leaves z out.
Tweener<Vector3>& TransformTweens::DOScale(Transform& transform, float endValue, float duration) {
    return DOScale(transform, Vector3{endValue, endValue, endValue}, duration);
}

Tweener<float>& TransformTweens::DOScaleX(Transform& transform, float endValue, float duration) {
    return Axis(transform, LocalScale(transform), 0, endValue, duration, false);
}

Tweener<float>& TransformTweens::DOScaleY(Transform& transform, float endValue, float duration) {
    return Axis(transform, LocalScale(transform), 1, endValue, duration, false);
}

// The mode is applied to the world angle here, so LocalAxisAdd adds to the world rotation;
// DOLocalRotate adds to the local one.
Tweener<float>& TransformTweens::DORotate(Transform& transform, float endAngle, float duration, RotateMode mode) {
    return Rotation(transform, WorldRotation(transform), endAngle, duration, mode);
}

Tweener<float>& TransformTweens::DOLocalRotate(Transform& transform, float endAngle, float duration, RotateMode mode) {
    return Rotation(transform, LocalRotation(transform), endAngle, duration, mode);
}

PathTweener& TransformTweens::DOPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                                     PathType type, int resolution) {
    return Path(transform, WorldPosition(transform), std::move(waypoints), duration, type, resolution);
}

// Waypoints are positions in the parent's space, so the path follows a moving parent.
PathTweener& TransformTweens::DOLocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                                          PathType type, int resolution) {
    return Path(transform, LocalPosition(transform), std::move(waypoints), duration, type, resolution);
}

Tweener<Vector3>& TransformTweens::DOJump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps,
                                          float duration, bool snapping) {
    return Jump(transform, WorldPosition(transform), endValue, jumpPower, numJumps, duration, snapping);
}

// The hops go along the parent's y axis, so under a rotated parent they are tilted in the world.
Tweener<Vector3>& TransformTweens::DOLocalJump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps,
                                               float duration, bool snapping) {
    return Jump(transform, LocalPosition(transform), endValue, jumpPower, numJumps, duration, snapping);
}

// Works on the local position, the same value that DOLocalMove writes. To shake an object while it
// moves, put the two tweens on different transforms, for example shake a child.
WaypointTweener& TransformTweens::DOShakePosition(Transform& transform, float duration, Vector3 strength,
                                                  ShakeOptions options) {
    return Shake(transform, LocalPosition(transform), duration, strength, options);
}

WaypointTweener& TransformTweens::DOShakePosition(Transform& transform, float duration, float strength,
                                                  ShakeOptions options) {
    // Zero strength on z keeps a plain number to a shake in the x-y plane; pass a vector to shake
    // depth too.
    return DOShakePosition(transform, duration, Vector3{strength, strength, 0.0f}, options);
}

WaypointTweener& TransformTweens::DOShakeRotation(Transform& transform, float duration, float strength,
                                                  ShakeOptions options) {
    return Shake(transform, LocalRotation(transform), duration, Vector3{strength, strength, 0.0f}, options);
}

WaypointTweener& TransformTweens::DOShakeScale(Transform& transform, float duration, Vector3 strength,
                                               ShakeOptions options) {
    return Shake(transform, LocalScale(transform), duration, strength, options);
}

WaypointTweener& TransformTweens::DOShakeScale(Transform& transform, float duration, float strength,
                                               ShakeOptions options) {
    // As for position, a plain number leaves z out of the shake.
    return DOShakeScale(transform, duration, Vector3{strength, strength, 0.0f}, options);
}

WaypointTweener& TransformTweens::DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato,
                                                  float elasticity) {
    return Punch(transform, LocalPosition(transform), punch, duration, vibrato, elasticity);
}

// The punch is an offset in scale units and not a target scale: at scale 1, a punch of 0.2 pushes
// towards 1.2 before springing back.
WaypointTweener& TransformTweens::DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                                               float elasticity) {
    return Punch(transform, LocalScale(transform), punch, duration, vibrato, elasticity);
}

WaypointTweener& TransformTweens::DOPunchRotation(Transform& transform, float punch, float duration, int vibrato,
                                                  float elasticity) {
    return Punch(transform, LocalRotation(transform), punch, duration, vibrato, elasticity);
}

// These controls pass the transform on as the target and so act on all its tweens at once,
// whichever property they drive. To stop only one of several, keep the reference its creating
// method returned.
int TransformTweens::DOKill(Transform& transform, bool complete) { return Tweens::Kill(transform, complete); }
int TransformTweens::DOComplete(Transform& transform) { return Tweens::Complete(transform); }
int TransformTweens::DOPause(Transform& transform) { return Tweens::Pause(transform); }
int TransformTweens::DOPlay(Transform& transform) { return Tweens::Play(transform); }
int TransformTweens::DORestart(Transform& transform) { return Tweens::Restart(transform); }
int TransformTweens::DOPlayForward(Transform& transform) { return Tweens::PlayForward(transform); }
int TransformTweens::DOPlayBackwards(Transform& transform) { return Tweens::PlayBackwards(transform); }

}  // namespace engine
