/*
 * Heals the player through GameController on a solid collision, plays the pick-up clip at its own
 * position and then destroys its own object.
 */
#include "game/objects/ObjectRecoverHp.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectRecoverHp::Fields(engine::FieldVisitor& v) {
    v.Field("m_health", m_health);
    v.Field("m_audio", m_audio);
}

void ObjectRecoverHp::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::GameObject* other = collision.gameObject();
    if (m_stop || !other || !other->CompareTag(GameConstant::TAG_PLAYER)) return;
    // Set before the heal, so another contact that arrives before the object is gone cannot heal a
    // second time.
    m_stop = true;
    SoundManager::PlaySound3D(m_audio, 10.0f, false, transform().position());
    GameController::UpdateHealth(m_health, "", "");
    engine::Destroy(&gameObject());
}

}  // namespace game
