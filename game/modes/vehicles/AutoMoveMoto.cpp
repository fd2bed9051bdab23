/*
 * Holds a body at a set horizontal pace by rewriting its velocity in each physics step. Awake
 * leaves the drive off, so the body is not driven until ResumeMove; a pace set earlier is kept and
 * used from then on.
 */
#include "game/modes/vehicles/AutoMoveMoto.h"

#include "engine/physics/Rigidbody2D.h"

namespace game {

void AutoMoveMoto::Fields(engine::FieldVisitor& v) {
    v.Field("m_rigidBody", m_rigidBody);
    v.Field("m_velocityX", m_velocityX);
}

void AutoMoveMoto::Awake() {
    // Looked up before StopMove, which needs the body to zero its velocity.
    if (!m_rigidBody) m_rigidBody = GetComponent<engine::Rigidbody2D>();
    StopMove();
}

void AutoMoveMoto::FixedUpdate() {
    engine::Rigidbody2D* body = m_rigidBody.Get();
    if (m_stop || !body) return;
    m_velocity = {m_velocityX, body->velocity().y};
    body->SetVelocity(m_velocity);
}

void AutoMoveMoto::StopMove() {
    m_stop = true;
    if (engine::Rigidbody2D* body = m_rigidBody.Get()) body->SetVelocity({0.0f, 0.0f});
}

void AutoMoveMoto::ResumeMove() { m_stop = false; }

void AutoMoveMoto::UpdateVelocity(float velocity) { m_velocityX = velocity; }

}  // namespace game
