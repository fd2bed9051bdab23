#pragma once

#include "engine/core/EnumNames.h"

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
inline EnumNameTable EnumNamesOf(Ease) {
    static constexpr EnumName names[] = {{"Unset", Ease::Unset},           {"Linear", Ease::Linear},
                                         {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
                                         {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
                                         {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
                                         {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
                                         {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
                                         {"OutQuart", Ease::OutQuart},     {"InOutQuart", Ease::InOutQuart},
                                         {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
                                         {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
                                         {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},
                                         {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
                                         {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
                                         {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
                                         {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
                                         {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
                                         {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce}};
    return {names};
}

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
