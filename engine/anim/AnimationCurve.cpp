/*
 * Builds keyed curves and samples them with cubic Hermite segments. The constructor and AddKey
 * both keep the keys sorted by time, which the binary search in Evaluate depends on. Keys may
 * share a time: they keep their given order, and between the curve's ends such a pair acts as a
 * jump.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, NOT_SET, NOT_SET}, {t1, v1, NOT_SET, NOT_SET}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& keys, std::string& error) {
    std::vector<Key> out;
    if (!keys.is_array()) {
        error = "curve keys are not a list";
        return AnimationCurve();
    }
    auto number = [](const nlohmann::json& j, float& value) {
        if (!j.is_number()) return false;
        value = j.get<float>();
        return true;
    };
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto& k = keys[i];
        Key key;
        bool ok = false;
        if (k.is_array() && (k.size() == 2 || k.size() == 4)) {
            ok = number(k[0], key.time) && number(k[1], key.value);
            if (ok && k.size() == 4) ok = number(k[2], key.inTangent) && number(k[3], key.outTangent);
        } else if (k.is_object() && k.contains("time") && k.contains("value")) {
            ok = number(k["time"], key.time) && number(k["value"], key.value);
            if (ok && k.contains("inTangent")) ok = number(k["inTangent"], key.inTangent);
            if (ok && k.contains("outTangent")) ok = number(k["outTangent"], key.outTangent);
        }
        if (!ok) {
            // Each bad key overwrites the message, so the last one is reported; with no bad key,
            // error is left untouched.
            error = "curve key " + std::to_string(i) + " is malformed and was skipped";
            continue;
        }
        out.push_back(key);
    }
    return AnimationCurve(std::move(out));
}

void AnimationCurve::AddKey(Key key) {
    auto at =
        std::upper_bound(m_keys.begin(), m_keys.end(), key.time, [](float t, const Key& k) { return t < k.time; });
    m_keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // The two returns above leave time strictly between the first and last key, so next is neither
    // begin nor end and next - 1 exists.
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& k1 = *next;
    const Key& k0 = *(next - 1);
    float span = k1.time - k0.time;
    if (span <= 0.0f) return k1.value;
    float slope = (k1.value - k0.value) / span;
    // NOT_SET is stored and compared unchanged, so exact float equality works here.
    float m0 = k0.outTangent == NOT_SET ? slope : k0.outTangent;
    float m1 = k1.inTangent == NOT_SET ? slope : k1.inTangent;
    float s = (time - k0.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are value per unit of time, so span scales them to s, which runs from 0 to 1. With
    // keys (0, 0) and (2, 10) at time 0.5, s is 0.25: unset tangents take slope 5 and give 2.5,
    // while flat ones give 1.5625.
    return h00 * k0.value + h10 * span * m0 + h01 * k1.value + h11 * span * m1;
}

}  // namespace engine
