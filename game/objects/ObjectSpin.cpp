/*
 * Grants one spin when the player enters, with a sound and a tracking report, then destroys its
 * own object.
 */
#include "game/objects/ObjectSpin.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"
#include "game/services/TrackingManager.h"

namespace game {

void ObjectSpin::Start() { m_opened = false; }

void ObjectSpin::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_opened || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    // Set first, so that another player collider entering before the object is gone does not grant
    // a second spin.
    m_opened = true;
    SoundManager::PlaySound3D("object-check-point", 5.0f, false, transform().position());
    GameController::UpdateSpinQuantityIngame(1, transform().position());
    TrackingManager::ButtonImpression("OBJECT_SPIN");
    engine::Destroy(&gameObject());
}

}  // namespace game
