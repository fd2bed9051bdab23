/*
 * Sends one tracking action for the first player-tagged collider to enter, then destroys its
 * object.
 */
#include "game/objects/ObjectTrackingIngame.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "game/frame/GameConstant.h"
#include "game/services/TrackingManager.h"

namespace game {

void ObjectTrackingIngame::Fields(engine::FieldVisitor& v) { v.Field("m_keyTracking", m_keyTracking); }

void ObjectTrackingIngame::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_opened || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    // Set before the destroy, so another entry arriving while the object still exists cannot
    // report twice.
    m_opened = true;
    if (!m_keyTracking.empty()) TrackingManager::IngameAction(m_keyTracking);
    engine::Destroy(&gameObject());
}

}  // namespace game
