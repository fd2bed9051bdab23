#pragma once

#include <vector>

#include "engine/anim/PathTweener.h"
#include "engine/anim/ShakeOptions.h"
#include "engine/anim/Tweener.h"
#include "engine/anim/WaypointTweener.h"
#include "engine/core/Vector3.h"

namespace engine {

class Transform;

/// How a rotation tween reaches its end angle: the shortest way (Fast), exactly as given, even
/// past 360 degrees (FastBeyond360), or by adding the angle to the current one (LocalAxisAdd).
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd };

/// Tweens of a Transform: moves, scale, rotation about z, paths, jumps, shakes and punches.
/// Each has the transform as target, so DOKill(transform) (or Tweens::Kill) stops them and
/// destroying the object ends them. Angles are degrees; "local" works in the parent's space.
class TransformTweens {
public:
    static Tweener<Vector3>& DOMove(Transform& transform, Vector3 endValue, float duration, bool snapping = false);
    static Tweener<float>& DOMoveX(Transform& transform, float endValue, float duration, bool snapping = false);
    static Tweener<float>& DOMoveY(Transform& transform, float endValue, float duration, bool snapping = false);
    static Tweener<Vector3>& DOLocalMove(Transform& transform, Vector3 endValue, float duration, bool snapping = false);
    static Tweener<float>& DOLocalMoveX(Transform& transform, float endValue, float duration, bool snapping = false);
    static Tweener<float>& DOLocalMoveY(Transform& transform, float endValue, float duration, bool snapping = false);

    /// Local scale to a vector, or to the same value on all three axes.
    static Tweener<Vector3>& DOScale(Transform& transform, Vector3 endValue, float duration);
    static Tweener<Vector3>& DOScale(Transform& transform, float endValue, float duration);
    static Tweener<float>& DOScaleX(Transform& transform, float endValue, float duration);
    static Tweener<float>& DOScaleY(Transform& transform, float endValue, float duration);

    /// World rotation about z.
    static Tweener<float>& DORotate(Transform& transform, float endAngle, float duration,
                                    RotateMode mode = RotateMode::Fast);
    /// Local rotation about z.
    static Tweener<float>& DOLocalRotate(Transform& transform, float endAngle, float duration,
                                         RotateMode mode = RotateMode::Fast);

    /// World position along a path from where the object is through `waypoints`.
    static PathTweener& DOPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                               PathType type = PathType::Linear, int resolution = 10);
    static PathTweener& DOLocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                                    PathType type = PathType::Linear, int resolution = 10);

    /// World position to `endValue` in `numJumps` hops of height `jumpPower` (parabolic arcs).
    static Tweener<Vector3>& DOJump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps,
                                    float duration, bool snapping = false);
    static Tweener<Vector3>& DOLocalJump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps,
                                         float duration, bool snapping = false);

    /// Shakes the local position (strength in units, per axis), ending where it started.
    static WaypointTweener& DOShakePosition(Transform& transform, float duration, Vector3 strength,
                                            ShakeOptions options = {});
    static WaypointTweener& DOShakePosition(Transform& transform, float duration, float strength = 1.0f,
                                            ShakeOptions options = {});
    /// Shakes the local rotation about z by up to `strength` degrees.
    static WaypointTweener& DOShakeRotation(Transform& transform, float duration, float strength = 90.0f,
                                            ShakeOptions options = {});
    /// Shakes the local scale (x and y).
    static WaypointTweener& DOShakeScale(Transform& transform, float duration, Vector3 strength,
                                         ShakeOptions options = {});
    static WaypointTweener& DOShakeScale(Transform& transform, float duration, float strength = 1.0f,
                                         ShakeOptions options = {});

    /// Punches the local position / scale by `punch` and springs back.
    static WaypointTweener& DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                                            float elasticity = 1.0f);
    static WaypointTweener& DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                                         float elasticity = 1.0f);
    /// Punches the local rotation about z by `punch` degrees.
    static WaypointTweener& DOPunchRotation(Transform& transform, float punch, float duration, int vibrato = 10,
                                            float elasticity = 1.0f);

    /// The usual controls over every tween of the transform (see Tweens); each returns how many.
    static int DOKill(Transform& transform, bool complete = false);
    static int DOComplete(Transform& transform);
    static int DOPause(Transform& transform);
    static int DOPlay(Transform& transform);
    static int DORestart(Transform& transform);
    static int DOPlayForward(Transform& transform);
    static int DOPlayBackwards(Transform& transform);
};

}  // namespace engine
