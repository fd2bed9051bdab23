#pragma once

#include "engine/core/Vector2.h"
#include "engine/physics/Effector2D.h"

namespace engine {

/// Makes the solid colliders of its object (those with usedByEffector) one-way platforms: a
/// body collides with them only when the contact begins on the platform's surface side, within
/// `surfaceArc` degrees around the platform's up direction (turned by the object's rotation
/// and rotationalOffset). A contact that begins from below or from the side lets the body pass
/// for as long as it lasts, without collision callbacks.
class PlatformEffector2D final : public Effector2D {
    ENGINE_COMPONENT(PlatformEffector2D)

    void Fields(FieldVisitor& v) override;

    bool useOneWay() const { return m_useOneWay; }
    void SetUseOneWay(bool use) { m_useOneWay = use; }
    /// Width of the colliding side in degrees (180 by default: the whole upper half).
    float surfaceArc() const { return m_surfaceArc; }
    void SetSurfaceArc(float degrees) { m_surfaceArc = degrees; }
    /// Turns the platform's up direction, degrees counter-clockwise.
    float rotationalOffset() const { return m_rotationalOffset; }
    void SetRotationalOffset(float degrees) { m_rotationalOffset = degrees; }

    /// True when a contact whose normal points from the platform towards the body along
    /// `normal` (world, unit) collides.
    bool Collides(Vector2 normal) const;

private:
    bool m_useOneWay = true;
    float m_surfaceArc = 180.0f;
    float m_rotationalOffset = 0.0f;
};

}  // namespace engine
