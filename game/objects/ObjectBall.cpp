/*
 * Repeats a call for help along with a looping animation until a trigger contact frees the
 * captive. The contact sets m_dead, switches off the colliders and effector, and plays "hit",
 * whose completion destroys the object.
 */
#include "game/objects/ObjectBall.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Effector2D.h"
#include "game/core/GameController.h"
#include "game/frame/SoundManager.h"
#include "game/objects/ObjectAnimation.h"

namespace game {

void ObjectBall::Fields(engine::FieldVisitor& v) {
    v.Field("m_body", m_body);
    v.Field("m_top", m_top);
    v.Field("m_effector", m_effector);
    v.Field("m_spine", m_spine);
}

void ObjectBall::Start() {
    GameController::UpdateTarget(TargetType::Ball);
    m_dead = false;
    SoundManager::PlaySound3D("ball-help", 10.0f, false, transform().position());
    ObjectAnimation::Play(m_spine.Get(), "help", true, *this, [this] {
        // The "help" entry loops, so this repeats the sound at the end of each pass until m_dead
        // is set.
        if (!m_dead) SoundManager::PlaySound3D("ball-help", 10.0f, false, transform().position());
    });
}

void ObjectBall::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
    // Further contacts while "hit" is playing must not restart it.
    if (m_dead) return;
    SoundManager::PlaySound3D("object-save-ball", 5.0f, false, transform().position());
    m_dead = true;
    if (m_body) m_body->gameObject().SetActive(false);
    if (m_top) m_top->SetEnabled(false);
    if (m_effector) m_effector->SetEnabled(false);
    // If "hit" cannot be played, Play runs this callback at once, so the object is still removed.
    ObjectAnimation::Play(m_spine.Get(), "hit", false, *this, [this] { engine::Destroy(&gameObject()); });
}

}  // namespace game
