#pragma once

namespace engine {

/// Shapes of a tween's progress over time. `Unset` means "the facility's default"
/// (Tweens::defaultEase, out-quad unless changed).
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The easing equations. Each maps a progress t in [0, 1] to an eased progress that starts at 0
/// and ends at 1 (back and elastic overshoot in between).
class Easing {
public:
    /// Overshoot of the back eases and amplitude of the elastic eases when none is given.
    static constexpr float DEFAULT_OVERSHOOT = 1.70158f;

    /// The eased value of `t` (clamped to [0, 1]). `overshootOrAmplitude` is the back overshoot
    /// or the elastic amplitude; `period` is the elastic period (0: 0.3, or 0.45 for in-out).
    /// Unset is treated as linear here; callers resolve the default first.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = DEFAULT_OVERSHOOT, float period = 0.0f);

    /// The ease's name as written in data ("OutQuad", "linear" and "in-out-quad" all read).
    /// Returns false for an unknown name.
    static bool Parse(const char* name, Ease& out);

private:
    static float OutBounce(float t);
    static float Elastic(float t, float amplitude, float period, int kind);
};

}  // namespace engine
