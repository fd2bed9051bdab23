#pragma once

#include <functional>
#include <vector>

#include "engine/anim/ShakeOptions.h"
#include "engine/anim/Tween.h"
#include "engine/core/Vector3.h"

namespace engine {

/// A tween through a list of offsets from the start value, each reached in its own share of
/// the duration with the tween's ease; shakes and punches are made of it and always end back at
/// the start value. Offsets are Vector3; one-dimensional values use x.
class WaypointTweener final : public Tween {
public:
    /// The offsets and the seconds to reach each.
    struct Steps {
        std::vector<Vector3> offsets;
        std::vector<float> durations;
    };

    WaypointTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Steps steps);
    ENGINE_TWEEN_CHAIN(WaypointTweener)

    WaypointTweener& SetSnapping(bool snapping = true);
    const Steps& steps() const { return m_steps; }

    /// Steps of a shake: about vibrato x duration swings of up to `strength` (per axis) in new
    /// directions drawn from the engine's random generator, the last one back at 0.
    static Steps ShakeSteps(float duration, Vector3 strength, const ShakeOptions& options);
    /// Steps of a punch: out along `punch`, back past the start by `elasticity` of it, and so on
    /// with shrinking swings (vibrato x duration of them), the last one back at 0.
    static Steps PunchSteps(float duration, Vector3 punch, int vibrato, float elasticity);

protected:
    void Startup() override;
    double LoopDuration() const override { return m_total; }
    void Render(int pass, double posFrom, double posTo, bool callbacks) override;

private:
    std::function<Vector3()> m_getter;
    std::function<void(Vector3)> m_setter;
    Steps m_steps;
    double m_total = 0.0;
    bool m_snapping = false;
    Vector3 m_start;
};

}  // namespace engine
