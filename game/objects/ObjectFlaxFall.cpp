/*
 * Hangs a spike over a detection column and lets it drop once the player enters. Start stretches
 * the column down to the ground, the first entry of the player sets m_fall and starts the delay,
 * and the routine then makes the body dynamic. The tip reads m_fall to know whether contacts
 * count.
 */
#include "game/objects/ObjectFlaxFall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {
constexpr float SOUND_DISTANCE = 10.0f;
}

void ObjectFlaxFall::Fields(engine::FieldVisitor& v) {
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_timeDelay", m_timeDelay);
    v.Field("m_bodyRigid", m_bodyRigid);
    v.Field("m_bodyBox", m_bodyBox);
    v.Field("m_bodyRender", m_bodyRender);
    v.Field("m_layerGround", m_layerGround);
}

void ObjectFlaxFall::Start() {
    m_fall = false;
    const engine::Vector3 p = transform().position();
    const engine::Vector3 up = transform().up();
    // Cast along the object's own down direction, so a rotated spike looks where it points.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
        {p.x, p.y}, {-up.x, -up.y}, engine::Physics2D::INFINITE_DISTANCE, static_cast<uint32_t>(m_layerGround));
    engine::BoxCollider2D* column = m_bodyBox.Get();
    // With no ground hit the column keeps its authored size.
    if (!hit || !column) return;
    column->SetSize({column->size().x, hit.distance});
    // Keeps the column's top at the origin: a hit at 3 gives a size of 3 and an offset of -1.5,
    // covering 0 to -3.
    column->SetOffset({0.0f, -hit.distance / 2.0f});
}

void ObjectFlaxFall::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_fall || other.gameObject().tag != "Player") return;
    if (engine::BoxCollider2D* column = m_bodyBox.Get()) column->SetEnabled(false);
    // Set before the delay, so it means triggered rather than already moving, and later entries do
    // not start a second routine.
    m_fall = true;
    StartCoroutine(IFall());
}

engine::Routine ObjectFlaxFall::IFall() {
    co_await engine::WaitSeconds(m_timeDelay);
    engine::Rigidbody2D* body = m_bodyRigid.Get();
    if (!body) co_return;
    const engine::Vector3 p = body->transform().position();
    SoundManager::PlaySound3D("flax_fall", SOUND_DISTANCE, false, {p.x, p.y});
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

}  // namespace game
