/*
 * Computes eased progress from closed formulas and keeps no state between calls. Evaluate clamps t
 * and picks the formula; elastic cases go on to Elastic, and the three bounce cases are all built
 * from OutBounce. Parse is the separate way in from data: it reduces a name to lower case without
 * separators and looks that up in a fixed table.
 */
#include "engine/anim/Easing.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

namespace engine {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr float HALF_PI = PI * 0.5f;
constexpr float TWO_PI = PI * 2.0f;

// Unscoped, so its values pass to Elastic's int parameter without a cast.
enum ElasticKind { ELASTIC_IN, ELASTIC_OUT, ELASTIC_IN_OUT };

// Both "in-out-quad" and "InOut_Quad" become "inoutquad", the form the table in Parse is written
// in.
std::string Normalise(const char* name) {
    std::string out;
    for (const char* c = name; *c; ++c) {
        if (*c == '-' || *c == '_' || *c == ' ') continue;
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*c))));
    }
    return out;
}

}  // namespace

// Four parabolas of the same steepness, each shifted to its own low point (0, 0.75, 0.9375,
// 0.984375) and meeting the next one at 1. For t = 0.5 the second applies: t becomes about
// -0.04545, its square times 7.5625 is 0.015625, and the result is 0.765625.
float Easing::OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float Easing::Elastic(float t, float amplitude, float period, int kind) {
    // The ends are returned exactly, as the fading power of two in the formulas gets small but
    // does not reach zero.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float p = period;
    if (p == 0.0f) p = kind == ELASTIC_IN_OUT ? 0.3f * 1.5f : 0.3f;
    float a = amplitude;
    float s;
    // asin(1 / a) needs an amplitude of at least 1, so smaller ones count as 1. There asin gives a
    // quarter turn, which makes the shift p / 4.
    if (a < 1.0f) {
        a = 1.0f;
        s = p / 4.0f;
    } else {
        // With this shift the sine at the start of the out curve is -1 / a, so the curve begins at
        // 0 for whatever amplitude is used.
        s = p / TWO_PI * std::asin(1.0f / a);
    }
    switch (kind) {
        case ELASTIC_IN: {
            float u = t - 1.0f;
            return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * TWO_PI / p));
        }
        case ELASTIC_OUT:
            return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * TWO_PI / p) + 1.0f;
        // Each half has its own formula, and they meet at u = 0, where both give 0.5.
        default: {
            float u = t * 2.0f - 1.0f;
            if (u < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * TWO_PI / p));
            return a * std::pow(2.0f, -10.0f * u) * std::sin((u - s) * TWO_PI / p) * 0.5f + 1.0f;
        }
    }
}

float Easing::Evaluate(Ease ease, float t, float overshoot, float period) {
    if (t < 0.0f) t = 0.0f;
    if (t > 1.0f) t = 1.0f;
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * HALF_PI);
        case Ease::OutSine:
            return std::sin(t * HALF_PI);
        case Ease::InOutSine:
            return -0.5f * (std::cos(PI * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        // The in-out power eases run the in curve at double speed up to 0.5, then its mirror
        // image. In the cubic one, t = 0.25 gives 4 * 0.015625 = 0.0625 and t = 0.75 gives 1 -
        // 0.125 / 2 = 0.9375.
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
        case Ease::InExpo:
            // Without the test, t = 0 would give 2^-10, about 0.001, and the tween would start
            // with a small jump.
            return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f || t == 1.0f) return t;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case Ease::InElastic:
            return Elastic(t, overshoot, period, ELASTIC_IN);
        case Ease::OutElastic:
            return Elastic(t, overshoot, period, ELASTIC_OUT);
        case Ease::InOutElastic:
            return Elastic(t, overshoot, period, ELASTIC_IN_OUT);
        case Ease::InBack:
            // Negative until t passes overshoot / (overshoot + 1), about 0.63 for the default; at
            // t = 0.5 the value is about -0.088.
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        }
        case Ease::InOutBack: {
            // The overshoot is enlarged because each half is drawn at half height. The halves join
            // at u = 1, where both give 0.5 whatever s is.
            float s = overshoot * 1.525f;
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InBounce:
            // The out curve turned about its middle, running backwards in both time and value.
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // For t = 0.25 this takes OutBounce(0.5) = 0.765625 and gives (1 - 0.765625) * 0.5,
            // about 0.117.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f : OutBounce(2.0f * t - 1.0f) * 0.5f + 0.5f;
    }
    // Reached only by a value that is none of the enumerators; it is then eased as linear.
    return t;
}

bool Easing::Parse(const char* name, Ease& out) {
    // Keys must be lower case without separators, or no normalised name will match them. The size
    // must equal the number of rows, as a spare entry would hold a null name that the comparison
    // below cannot take.
    static const std::array<std::pair<const char*, Ease>, 32> NAMES = {{
        {"unset", Ease::Unset},           {"linear", Ease::Linear},
        {"insine", Ease::InSine},         {"outsine", Ease::OutSine},
        {"inoutsine", Ease::InOutSine},   {"inquad", Ease::InQuad},
        {"outquad", Ease::OutQuad},       {"inoutquad", Ease::InOutQuad},
        {"incubic", Ease::InCubic},       {"outcubic", Ease::OutCubic},
        {"inoutcubic", Ease::InOutCubic}, {"inquart", Ease::InQuart},
        {"outquart", Ease::OutQuart},     {"inoutquart", Ease::InOutQuart},
        {"inquint", Ease::InQuint},       {"outquint", Ease::OutQuint},
        {"inoutquint", Ease::InOutQuint}, {"inexpo", Ease::InExpo},
        {"outexpo", Ease::OutExpo},       {"inoutexpo", Ease::InOutExpo},
        {"incirc", Ease::InCirc},         {"outcirc", Ease::OutCirc},
        {"inoutcirc", Ease::InOutCirc},   {"inelastic", Ease::InElastic},
        {"outelastic", Ease::OutElastic}, {"inoutelastic", Ease::InOutElastic},
        {"inback", Ease::InBack},         {"outback", Ease::OutBack},
        {"inoutback", Ease::InOutBack},   {"inbounce", Ease::InBounce},
        {"outbounce", Ease::OutBounce},   {"inoutbounce", Ease::InOutBounce},
    }};
    if (!name) return false;
    std::string key = Normalise(name);
    for (const auto& [text, ease] : NAMES) {
        if (key == text) {
            out = ease;
            return true;
        }
    }
    // An unknown name leaves `out` as the caller set it.
    return false;
}

}  // namespace engine
