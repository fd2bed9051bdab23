#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Lets the virtual camera on the same object shake with the impulses around it: the sum of
/// the impulses felt at the camera, times the gain, moves its view (not its object).
class ImpulseListener final : public Component {
    ENGINE_COMPONENT(ImpulseListener)

    float gain() const { return m_gain; }
    void SetGain(float gain) { m_gain = gain; }
    /// Measure distances to impulses in x/y only.
    bool use2DDistance() const { return m_use2DDistance; }
    void SetUse2DDistance(bool use2D) { m_use2DDistance = use2D; }

    /// The displacement this listener adds at a camera position.
    Vector3 Displacement(Vector3 cameraPosition) const;
    void Fields(FieldVisitor& v) override;

private:
    float m_gain = 1.0f;
    bool m_use2DDistance = true;
};

}  // namespace engine
