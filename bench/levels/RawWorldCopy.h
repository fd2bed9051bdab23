#pragma once

#include <box2d/box2d.h>

#include <memory>

namespace bench_levels {

/// A plain Box2D world holding a copy of another world: bodies (type, pose, velocities, damping,
/// gravity scale, flags, mass data), fixtures (shapes, densities, friction, restitution, sensors,
/// filters) and joints (revolute, prismatic and wheel, as the engine makes them), with the
/// engine's layer table as its contact filter. No scripts and no contact listener run in it:
/// it is what Box2D alone does with the same world.
class RawWorldCopy {
public:
    /// Replaces the copy with the world as it stands now. One step of `settleSeconds` settles
    /// the new contacts (the source has them already), so the next Step costs what a step of
    /// the source costs.
    void CopyFrom(const b2World& source, float settleSeconds);
    /// One step of the copy, with the engine's step length and iterations.
    void Step(float seconds);
    int bodyCount() const { return m_world ? m_world->GetBodyCount() : 0; }
    int jointCount() const { return m_world ? m_world->GetJointCount() : 0; }

private:
    class LayerFilter final : public b2ContactFilter {
    public:
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    };

    LayerFilter m_filter;
    std::unique_ptr<b2World> m_world;
};

}  // namespace bench_levels
