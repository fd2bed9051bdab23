/*
 * Ties an effector's registration with the physics world to its enabled state, and holds the layer
 * test and damping. The registered flag pairs each add with one removal, whether disabling or
 * destruction comes first.
 */
#include "engine/physics/Effector2D.h"

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Effector2D::~Effector2D() {
    if (m_registered) {
        if (PhysicsWorld2D* world = PhysicsWorld2D::Active()) world->RemoveEffector(*this);
    }
}

void Effector2D::Fields(FieldVisitor& v) {
    v.Field("m_useColliderMask", m_useColliderMask);
    v.Field("m_colliderMask", m_colliderMask);
}

bool Effector2D::AcceptsLayer(int layer) const {
    if (!m_useColliderMask) return true;
    // The range test runs first because shifting by a negative count or by 32 is undefined.
    return layer >= 0 && layer < 32 && (static_cast<uint32_t>(m_colliderMask) >> layer) & 1u;
}

void Effector2D::OnEnable() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Ensure()) {
        world->AddEffector(*this);
        m_registered = true;
    }
}

void Effector2D::OnDisable() {
    if (!m_registered) return;
    m_registered = false;
    if (PhysicsWorld2D* world = PhysicsWorld2D::Active()) world->RemoveEffector(*this);
}

void Effector2D::ApplyDrag(Rigidbody2D& body, float drag, float angularDrag, float dt) {
    // Dividing keeps the direction at any step size: drag 5 over 0.02 s scales velocity by 1 /
    // 1.1, about 0.909.
    if (drag > 0.0f) body.SetVelocity(body.velocity() * (1.0f / (1.0f + dt * drag)));
    if (angularDrag > 0.0f) body.SetAngularVelocity(body.angularVelocity() * (1.0f / (1.0f + dt * angularDrag)));
}

}  // namespace engine
