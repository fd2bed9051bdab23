/*
 * Sets up the input buttons and the hand for the first player-tagged collider to enter, then
 * destroys its object.
 */
#include "game/objects/ObjectTutorialInput.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectTutorialInput::Fields(engine::FieldVisitor& v) {
    v.Field("m_activeRight", m_activeRight);
    v.Field("m_activeLeft", m_activeLeft);
    v.Field("m_activeJump", m_activeJump);
    v.Field("m_activeShoot", m_activeShoot);
    v.Field("m_activeShootAuto", m_activeShootAuto);
    v.Field("m_handPos", m_handPos);
}

void ObjectTutorialInput::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_opened || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    m_opened = true;
    // All five flags are passed together, so a button left at false is sent as false and not
    // skipped. The hand position is likewise sent even when it is None.
    GameController::ActiveUIInput(m_activeRight, m_activeLeft, m_activeJump, m_activeShoot, m_activeShootAuto);
    GameController::ActiveHandUIInput(m_handPos);
    engine::Destroy(&gameObject());
}

}  // namespace game
