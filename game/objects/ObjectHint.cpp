/*
 * Shows a hint object while the player is in the trigger, once a delay counted from Start has
 * passed.
 */
#include "game/objects/ObjectHint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectHint::Fields(engine::FieldVisitor& v) {
    v.Field("m_time", m_time);
    v.Field("m_anim", m_anim);
}

void ObjectHint::Start() {
    m_active = false;
    if (m_anim) m_anim->SetActive(false);
    StartCoroutine(IArm());
}

engine::Routine ObjectHint::IArm() {
    co_await engine::WaitSeconds(m_time);
    m_active = true;
}

// Uses the stay callback so that a player already inside when the delay ends still gets the hint;
// the activeSelf test avoids switching it on again.
void ObjectHint::OnTriggerStay2D(engine::Collider2D& other) {
    if (m_active && m_anim && !m_anim->activeSelf() && other.CompareTag(GameConstant::TAG_PLAYER)) {
        m_anim->SetActive(true);
    }
}

void ObjectHint::OnTriggerExit2D(engine::Collider2D& other) {
    if (m_active && m_anim && other.CompareTag(GameConstant::TAG_PLAYER)) m_anim->SetActive(false);
}

}  // namespace game
