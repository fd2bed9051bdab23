#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class RectTransform;
class Sequence;
}  // namespace engine

namespace game {

/// The HUD's player bar: on a hurt its parts shake their anchored positions and punch their
/// scale, all at once, in one sequence.
class InGamePlayerBar : public engine::Behaviour {
    ENGINE_COMPONENT(InGamePlayerBar)

    /// Vibrato and elasticity of the scale punch.
    static constexpr int PUNCH_VIBRATO = 10;
    static constexpr float PUNCH_ELASTICITY = 1.0f;

    /// The bar's parts that shake.
    std::vector<engine::Ref<engine::RectTransform>> m_shakeList;
    /// Seconds of the shake.
    float m_shakeDuration = 0.3f;
    /// Strength of the position shake, UI units.
    float m_shakeStrength = 10.0f;
    /// Direction changes per second of the position shake.
    int m_shakeVibrato = 20;
    /// Punch of the scale.
    engine::Vector3 m_scaleVector{0.1f, 0.1f, 0.0f};

    /// Shakes the bar; a shake still running is ended first.
    void Shake();

    /// The running shake, or nullptr.
    engine::Sequence* shakeSequence() const;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

private:
    void KillShake();

    engine::Ref<engine::Sequence> m_shakeSequence;
};

}  // namespace game
