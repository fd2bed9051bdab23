#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

/// A curve of keyed values over time with Hermite interpolation between keys; clamped outside
/// the keys. Used as a custom tween ease (time and value in [0, 1]) and by legacy clips.
class AnimationCurve {
public:
    /// One key. A tangent left as NOT_SET makes that side of the segment straight (linear).
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = NOT_SET;
        float outTangent = NOT_SET;
    };
    static constexpr float NOT_SET = 1e30f;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);
    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// An S-shaped curve from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// Reads `[[t, v], [t, v, inTangent, outTangent], {"time":..,"value":..}, ...]`. Bad keys are
    /// skipped and described in `error`; keys are sorted by time.
    static AnimationCurve FromJson(const nlohmann::json& keys, std::string& error);

    /// Adds a key and keeps the keys sorted by time.
    void AddKey(Key key);
    /// The curve's value at `time`.
    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return m_keys; }
    bool empty() const { return m_keys.empty(); }
    /// Time of the last key (0 when empty).
    float endTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }

private:
    std::vector<Key> m_keys;
};

}  // namespace engine
