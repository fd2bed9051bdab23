/*
 * Passes its key and state to GameController for the first player-tagged collider to enter, then
 * destroys its object.
 */
#include "game/objects/ObjectTrigger.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectTrigger::Fields(engine::FieldVisitor& v) {
    v.Field("m_key", m_key);
    v.Field("m_value", m_value);
}

void ObjectTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_stop || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    // Set first, so a further entry cannot raise the key again.
    m_stop = true;
    GameController::DoTrigger(m_key, m_value);
    engine::Destroy(&gameObject());
}

}  // namespace game
