#include "engine/anim/TransformTweens.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

using Getter3 = std::function<Vector3()>;
using Setter3 = std::function<void(Vector3)>;

Getter3 WorldPosition(Ref<Transform> t) {
    return [t]() { return t ? t->position() : Vector3{}; };
}
Setter3 SetWorldPosition(Ref<Transform> t) {
    return [t](Vector3 v) {
        if (t) t->SetPosition(v);
    };
}
Getter3 LocalPosition(Ref<Transform> t) {
    return [t]() { return t ? t->localPosition() : Vector3{}; };
}
Setter3 SetLocalPosition(Ref<Transform> t) {
    return [t](Vector3 v) {
        if (t) t->SetLocalPosition(v);
    };
}
Getter3 LocalScale(Ref<Transform> t) {
    return [t]() { return t ? t->localScale() : Vector3{}; };
}
Setter3 SetLocalScale(Ref<Transform> t) {
    return [t](Vector3 v) {
        if (t) t->SetLocalScale(v);
    };
}

Tweener<float>& Axis(Transform& transform, Getter3 get, Setter3 set, int axis, float endValue, float duration,
                     bool snapping) {
    auto& tween = Tweens::To<float>(
        [get, axis]() {
            Vector3 v = get();
            return axis == 0 ? v.x : v.y;
        },
        [get, set, axis](float value) {
            Vector3 v = get();
            (axis == 0 ? v.x : v.y) = value;
            set(v);
        },
        endValue, duration);
    tween.SetSnapping(snapping).SetTarget(transform);
    return tween;
}

Tweener<float>& Rotation(Transform& transform, bool local, float endAngle, float duration, RotateMode mode) {
    Ref<Transform> t(transform);
    auto& tween = Tweens::To<float>([t, local]() { return t ? (local ? t->localRotationZ() : t->rotationZ()) : 0.0f; },
                                    [t, local](float angle) {
                                        if (!t) return;
                                        if (local)
                                            t->SetLocalRotationZ(angle);
                                        else
                                            t->SetRotationZ(angle);
                                    },
                                    endAngle, duration);
    tween.SetTarget(transform);
    if (mode == RotateMode::LocalAxisAdd) {
        tween.SetRelative(true);
    } else if (mode == RotateMode::Fast) {
        tween.SetStartupAdjust([](float& start, float& end) { end = start + Mathf::DeltaAngle(start, end); });
    }
    return tween;
}

Tweener<Vector3>& Jump(Transform& transform, Getter3 get, Setter3 set, Vector3 endValue, float jumpPower, int numJumps,
                       float duration, bool snapping) {
    int jumps = std::max(numJumps, 1);
    auto& tween = Tweens::To<Vector3>(std::move(get), std::move(set), endValue, duration);
    tween.SetInterpolator([jumpPower, jumps](const Vector3& from, const Vector3& to, float p) {
        Vector3 v = TweenTraits<Vector3>::Blend(from, to, p);
        float hop = p * static_cast<float>(jumps);
        float q = hop - std::floor(hop);
        if (p >= 1.0f || p <= 0.0f) q = 0.0f;
        v.y += jumpPower * 4.0f * q * (1.0f - q);
        return v;
    });
    tween.SetSnapping(snapping).SetTarget(transform);
    return tween;
}

}  // namespace

Tweener<Vector3>& TransformTweens::DOMove(Transform& transform, Vector3 endValue, float duration, bool snapping) {
    Ref<Transform> t(transform);
    auto& tween = Tweens::To<Vector3>(WorldPosition(t), SetWorldPosition(t), endValue, duration);
    tween.SetSnapping(snapping).SetTarget(transform);
    return tween;
}

Tweener<float>& TransformTweens::DOMoveX(Transform& transform, float endValue, float duration, bool snapping) {
    Ref<Transform> t(transform);
    return Axis(transform, WorldPosition(t), SetWorldPosition(t), 0, endValue, duration, snapping);
}

Tweener<float>& TransformTweens::DOMoveY(Transform& transform, float endValue, float duration, bool snapping) {
    Ref<Transform> t(transform);
    return Axis(transform, WorldPosition(t), SetWorldPosition(t), 1, endValue, duration, snapping);
}

Tweener<Vector3>& TransformTweens::DOLocalMove(Transform& transform, Vector3 endValue, float duration, bool snapping) {
    Ref<Transform> t(transform);
    auto& tween = Tweens::To<Vector3>(LocalPosition(t), SetLocalPosition(t), endValue, duration);
    tween.SetSnapping(snapping).SetTarget(transform);
    return tween;
}

Tweener<float>& TransformTweens::DOLocalMoveX(Transform& transform, float endValue, float duration, bool snapping) {
    Ref<Transform> t(transform);
    return Axis(transform, LocalPosition(t), SetLocalPosition(t), 0, endValue, duration, snapping);
}

Tweener<float>& TransformTweens::DOLocalMoveY(Transform& transform, float endValue, float duration, bool snapping) {
    Ref<Transform> t(transform);
    return Axis(transform, LocalPosition(t), SetLocalPosition(t), 1, endValue, duration, snapping);
}

Tweener<Vector3>& TransformTweens::DOScale(Transform& transform, Vector3 endValue, float duration) {
    Ref<Transform> t(transform);
    auto& tween = Tweens::To<Vector3>(LocalScale(t), SetLocalScale(t), endValue, duration);
    tween.SetTarget(transform);
    return tween;
}

Tweener<Vector3>& TransformTweens::DOScale(Transform& transform, float endValue, float duration) {
    return DOScale(transform, Vector3{endValue, endValue, endValue}, duration);
}

Tweener<float>& TransformTweens::DOScaleX(Transform& transform, float endValue, float duration) {
    Ref<Transform> t(transform);
    return Axis(transform, LocalScale(t), SetLocalScale(t), 0, endValue, duration, false);
}

Tweener<float>& TransformTweens::DOScaleY(Transform& transform, float endValue, float duration) {
    Ref<Transform> t(transform);
    return Axis(transform, LocalScale(t), SetLocalScale(t), 1, endValue, duration, false);
}

Tweener<float>& TransformTweens::DORotate(Transform& transform, float endAngle, float duration, RotateMode mode) {
    return Rotation(transform, false, endAngle, duration, mode);
}

Tweener<float>& TransformTweens::DOLocalRotate(Transform& transform, float endAngle, float duration, RotateMode mode) {
    return Rotation(transform, true, endAngle, duration, mode);
}

PathTweener& TransformTweens::DOPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                                     PathType type, int resolution) {
    Ref<Transform> t(transform);
    auto& tween = Tweens::Path(WorldPosition(t), SetWorldPosition(t), std::move(waypoints), duration, type, resolution);
    tween.SetTarget(transform);
    return tween;
}

PathTweener& TransformTweens::DOLocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                                          PathType type, int resolution) {
    Ref<Transform> t(transform);
    auto& tween = Tweens::Path(LocalPosition(t), SetLocalPosition(t), std::move(waypoints), duration, type, resolution);
    tween.SetTarget(transform);
    return tween;
}

Tweener<Vector3>& TransformTweens::DOJump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps,
                                          float duration, bool snapping) {
    Ref<Transform> t(transform);
    return Jump(transform, WorldPosition(t), SetWorldPosition(t), endValue, jumpPower, numJumps, duration, snapping);
}

Tweener<Vector3>& TransformTweens::DOLocalJump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps,
                                               float duration, bool snapping) {
    Ref<Transform> t(transform);
    return Jump(transform, LocalPosition(t), SetLocalPosition(t), endValue, jumpPower, numJumps, duration, snapping);
}

WaypointTweener& TransformTweens::DOShakePosition(Transform& transform, float duration, Vector3 strength,
                                                  ShakeOptions options) {
    Ref<Transform> t(transform);
    auto& tween = Tweens::Shake<Vector3>(LocalPosition(t), SetLocalPosition(t), duration, strength, options);
    tween.SetTarget(transform);
    return tween;
}

WaypointTweener& TransformTweens::DOShakePosition(Transform& transform, float duration, float strength,
                                                  ShakeOptions options) {
    return DOShakePosition(transform, duration, Vector3{strength, strength, 0.0f}, options);
}

WaypointTweener& TransformTweens::DOShakeRotation(Transform& transform, float duration, float strength,
                                                  ShakeOptions options) {
    Ref<Transform> t(transform);
    auto& tween = Tweens::Shake<float>([t]() { return t ? t->localRotationZ() : 0.0f; },
                                       [t](float angle) {
                                           if (t) t->SetLocalRotationZ(angle);
                                       },
                                       duration, Vector3{strength, strength, 0.0f}, options);
    tween.SetTarget(transform);
    return tween;
}

WaypointTweener& TransformTweens::DOShakeScale(Transform& transform, float duration, Vector3 strength,
                                               ShakeOptions options) {
    Ref<Transform> t(transform);
    auto& tween = Tweens::Shake<Vector3>(LocalScale(t), SetLocalScale(t), duration, strength, options);
    tween.SetTarget(transform);
    return tween;
}

WaypointTweener& TransformTweens::DOShakeScale(Transform& transform, float duration, float strength,
                                               ShakeOptions options) {
    return DOShakeScale(transform, duration, Vector3{strength, strength, 0.0f}, options);
}

WaypointTweener& TransformTweens::DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato,
                                                  float elasticity) {
    Ref<Transform> t(transform);
    auto& tween = Tweens::Punch<Vector3>(LocalPosition(t), SetLocalPosition(t), punch, duration, vibrato, elasticity);
    tween.SetTarget(transform);
    return tween;
}

WaypointTweener& TransformTweens::DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                                               float elasticity) {
    Ref<Transform> t(transform);
    auto& tween = Tweens::Punch<Vector3>(LocalScale(t), SetLocalScale(t), punch, duration, vibrato, elasticity);
    tween.SetTarget(transform);
    return tween;
}

WaypointTweener& TransformTweens::DOPunchRotation(Transform& transform, float punch, float duration, int vibrato,
                                                  float elasticity) {
    Ref<Transform> t(transform);
    auto& tween = Tweens::Punch<float>([t]() { return t ? t->localRotationZ() : 0.0f; },
                                       [t](float angle) {
                                           if (t) t->SetLocalRotationZ(angle);
                                       },
                                       punch, duration, vibrato, elasticity);
    tween.SetTarget(transform);
    return tween;
}

int TransformTweens::DOKill(Transform& transform, bool complete) { return Tweens::Kill(transform, complete); }
int TransformTweens::DOComplete(Transform& transform) { return Tweens::Complete(transform); }
int TransformTweens::DOPause(Transform& transform) { return Tweens::Pause(transform); }
int TransformTweens::DOPlay(Transform& transform) { return Tweens::Play(transform); }
int TransformTweens::DORestart(Transform& transform) { return Tweens::Restart(transform); }
int TransformTweens::DOPlayForward(Transform& transform) { return Tweens::PlayForward(transform); }
int TransformTweens::DOPlayBackwards(Transform& transform) { return Tweens::PlayBackwards(transform); }

}  // namespace engine
