#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

/// Where an effector's force comes from or goes to: the body's centre of mass, or the centre
/// of the collider involved.
enum class EffectorSelection2D { Rigidbody = 0, Collider = 1 };
inline EnumNameTable EnumNamesOf(EffectorSelection2D) {
    static constexpr EnumName names[] = {{"Rigidbody", EffectorSelection2D::Rigidbody},
                                         {"Collider", EffectorSelection2D::Collider}};
    return {names};
}
/// How a point effector's force falls off with distance.
enum class EffectorForceMode2D { Constant = 0, InverseLinear = 1, InverseSquared = 2 };
inline EnumNameTable EnumNamesOf(EffectorForceMode2D) {
    static constexpr EnumName names[] = {{"Constant", EffectorForceMode2D::Constant},
                                         {"InverseLinear", EffectorForceMode2D::InverseLinear},
                                         {"InverseSquared", EffectorForceMode2D::InverseSquared}};
    return {names};
}

/// Base of the effectors: a component that acts on the dynamic bodies touching the colliders
/// of its own object that have `usedByEffector` set. Each body is acted on once per physics
/// step per effector, before the step. Effectors work while enabled and active.
class Effector2D : public Component {
public:
    ~Effector2D() override;
    void Fields(FieldVisitor& v) override;

    /// When set, only colliders on the layers of colliderMask are acted on; otherwise every
    /// collider the collision matrix lets touch.
    bool useColliderMask() const { return m_useColliderMask; }
    void SetUseColliderMask(bool use) { m_useColliderMask = use; }
    uint32_t colliderMask() const { return static_cast<uint32_t>(m_colliderMask); }
    void SetColliderMask(uint32_t mask) { m_colliderMask = static_cast<int>(mask); }
    /// True when a collider on `layer` is acted on.
    bool AcceptsLayer(int layer) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    friend class PhysicsWorld2D;
    /// Acts on one touching body; `bodyCollider` is the body's collider in the contact and
    /// `effectorCollider` this effector's.
    virtual void ApplyTo(Rigidbody2D& /*body*/, const Collider2D& /*bodyCollider*/,
                         const Collider2D& /*effectorCollider*/, float /*deltaTime*/) {}
    /// Slows the body as linear / angular damping would over deltaTime.
    static void ApplyDrag(Rigidbody2D& body, float drag, float angularDrag, float deltaTime);

    bool m_useColliderMask = false;
    int m_colliderMask = -1;

private:
    bool m_registered = false;
    bool m_isPlatform = false;  // a PlatformEffector2D, noted when the world takes it in
};

}  // namespace engine
