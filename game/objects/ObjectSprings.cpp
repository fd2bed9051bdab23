/*
 * Pushes a player who enters a spring's trigger and locks the springs until he leaves one. The
 * lock is a static event: a spring listens from Awake to OnDestroy and copies the flag it carries,
 * so a throw by one spring blocks the others too.
 */
#include "game/objects/ObjectSprings.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/CharacterController2D.h"
#include "game/core/Player.h"
#include "game/frame/SoundManager.h"
#include "game/objects/ObjectAnimation.h"

namespace game {

namespace {
constexpr float SOUND_DISTANCE = 5.0f;

Player* PlayerOf(engine::Collider2D& collider) {
    return collider.gameObject().tag == "Player" ? collider.GetComponent<Player>() : nullptr;
}
}  // namespace

void ObjectSprings::Fields(engine::FieldVisitor& v) {
    v.Field("m_force", m_force);
    v.Field("m_animator", m_animator);
}

void ObjectSprings::Awake() { m_triggerEvent.Add(this, &ObjectSprings::OnTriggerSpring); }

void ObjectSprings::OnDestroy() { m_triggerEvent.Remove(this, &ObjectSprings::OnTriggerSpring); }

void ObjectSprings::OnTriggerSpring(bool inUse) { m_collid = inUse; }

void ObjectSprings::OnTriggerEnter2D(engine::Collider2D& other) {
    Player* player = PlayerOf(other);
    // With the flag already set, a second player collider or a neighbouring spring adds no further
    // push.
    if (!player || m_collid) return;
    m_collid = true;
    m_triggerEvent.Invoke(true);
    if (CharacterController2D* controller = player->controller()) {
        const engine::Vector3 up = transform().up();
        // With a force of 4500, an upright spring pushes by (0, 4500) and one turned 90 degrees to
        // the left by (-4500, 0).
        controller->AddSpringForce(engine::Vector2{up.x, up.y} * m_force);
    }
    const engine::Vector3 p = transform().position();
    SoundManager::PlaySound3D("object-loxo", SOUND_DISTANCE, false, {p.x, p.y});
    ObjectAnimation::Play(m_animator.Get(), "animation", false, *this);
}

void ObjectSprings::OnTriggerExit2D(engine::Collider2D& other) {
    if (!PlayerOf(other)) return;
    m_collid = false;
    m_triggerEvent.Invoke(false);
}

}  // namespace game
