/*
 * Moves a value through a list of offsets from where it started. The static step builders turn
 * shake or punch settings into offsets and seconds, which the constructor stores and totals.
 * Startup then samples the start value through the getter, and Render maps a time to one step,
 * eases between that step's two offsets and passes the sum to the setter. Startup has to run
 * before Render, because the offsets mean nothing without the start value.
 */
#include "engine/anim/WaypointTweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

namespace engine {

namespace {

// Share of the duration for each of `count` steps: equal, or growing (a fading swing slows down).
std::vector<float> StepDurations(float duration, int count, bool growing) {
    // Growing shares are scaled back to fit: duration 1 with 4 steps gives 0.25, 0.5, 0.75, 1,
    // whose sum 2.5 scales them to 0.1, 0.2, 0.3, 0.4.
    std::vector<float> durations(static_cast<size_t>(count));
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) {
        float share = growing ? duration * static_cast<float>(i + 1) / static_cast<float>(count)
                              : duration / static_cast<float>(count);
        durations[static_cast<size_t>(i)] = share;
        sum += share;
    }
    float scale = sum > 0.0f ? duration / sum : 0.0f;
    for (float& d : durations) d *= scale;
    return durations;
}

Vector3 ClampMagnitude(Vector3 v, float max) {
    float m = v.magnitude();
    if (m <= max || m <= 0.0f) return v;
    return v * (max / m);
}

}  // namespace

WaypointTweener::WaypointTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Steps steps)
    : m_getter(std::move(getter)), m_setter(std::move(setter)), m_steps(std::move(steps)) {
    // Render indexes durations by offset, so both lists must be equally long; a missing duration
    // becomes 0.
    m_steps.durations.resize(m_steps.offsets.size(), 0.0f);
    for (float d : m_steps.durations) m_total += std::max(d, 0.0f);
}

WaypointTweener& WaypointTweener::SetSnapping(bool snapping) {
    m_snapping = snapping;
    return *this;
}

WaypointTweener::Steps WaypointTweener::ShakeSteps(float duration, Vector3 strength, const ShakeOptions& options) {
    duration = std::max(duration, 0.0f);
    // At least two steps, so one swing is left besides the final return to zero.
    int count = std::max(static_cast<int>(static_cast<float>(options.vibrato) * duration), 2);
    Steps steps;
    steps.durations = StepDurations(duration, count, options.fadeOut);
    steps.offsets.resize(static_cast<size_t>(count));
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) {
            float spread = options.mode == ShakeRandomness::Harmonic
                               ? Random::Range(0.0f, options.randomness)
                               : Random::Range(-options.randomness, options.randomness);
            // Turns to roughly the opposite side; with randomness 0 the swings stay on one line.
            angle = angle - 180.0f + spread;
        }
        float fade = options.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        float rad = angle * Mathf::DEG_2_RAD;
        steps.offsets[static_cast<size_t>(i)] =
            Vector3{std::cos(rad) * strength.x, std::sin(rad) * strength.y, 0.0f} * fade;
    }
    steps.offsets.back() = Vector3{};
    return steps;
}

WaypointTweener::Steps WaypointTweener::PunchSteps(float duration, Vector3 punch, int vibrato, float elasticity) {
    duration = std::max(duration, 0.0f);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    int count = std::max(static_cast<int>(static_cast<float>(vibrato) * duration), 2);
    Steps steps;
    steps.durations = StepDurations(duration, count, true);
    steps.offsets.resize(static_cast<size_t>(count));
    float strength = punch.magnitude();
    float decrease = strength / static_cast<float>(count);
    // With punch length 10, count 4 and elasticity 0.5 the offsets along the punch are 10, -3.75,
    // 5, 0, as strength falls by 2.5 a step.
    for (int i = 0; i < count - 1; ++i) {
        Vector3 offset;
        if (i == 0)
            offset = punch;
        else if (i % 2 != 0)
            offset = -ClampMagnitude(punch, strength * elasticity);
        else
            offset = ClampMagnitude(punch, strength);
        steps.offsets[static_cast<size_t>(i)] = offset;
        strength -= decrease;
    }
    steps.offsets.back() = Vector3{};
    return steps;
}

void WaypointTweener::Startup() {
    if (TargetAlive() && m_getter) m_start = m_getter();
}

void WaypointTweener::Render(int pass, double /*posFrom*/, double posTo, bool /*callbacks*/) {
    if (!TargetAlive() || !m_setter || m_steps.offsets.empty()) return;
    if (m_total <= 0.0) {
        m_setter(m_start + m_steps.offsets.back());
        return;
    }
    double t = posTo;
    // Odd yoyo passes run the same steps backwards.
    if (loopType() == LoopType::Yoyo && (pass & 1)) t = m_total - t;
    Vector3 from;
    Vector3 offset = m_steps.offsets.back();
    double begin = 0.0;
    for (size_t i = 0; i < m_steps.offsets.size(); ++i) {
        double d = std::max(m_steps.durations[i], 0.0f);
        // The last step also takes a time that lies past the summed durations. For durations 0.1
        // and 0.2, time 0.2 falls halfway into the second step.
        if (t <= begin + d || i + 1 == m_steps.offsets.size()) {
            // A step without duration lands on its offset at once, which also avoids dividing by
            // zero.
            float u = d > 0.0 ? static_cast<float>(std::clamp((t - begin) / d, 0.0, 1.0)) : 1.0f;
            float eased = EaseValue(u);
            offset = from + (m_steps.offsets[i] - from) * eased;
            break;
        }
        from = m_steps.offsets[i];
        begin += d;
    }
    Vector3 value = m_start + offset;
    // Rounds the final value, not the offset: 10.4 plus 0.3 is written as 11.
    if (m_snapping) value = {std::round(value.x), std::round(value.y), std::round(value.z)};
    m_setter(value);
}

}  // namespace engine
