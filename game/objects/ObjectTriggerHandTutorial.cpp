/*
 * Turns the hand hint on for the first player-tagged collider to enter.
 */
#include "game/objects/ObjectTriggerHandTutorial.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "game/frame/GameConstant.h"
#include "game/modes/helicopter/HelicopterController.h"

namespace game {

void ObjectTriggerHandTutorial::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_opened || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    // Blocks a second entry that arrives before the object is gone.
    m_opened = true;
    HelicopterController::HandTutorialUI(true);
    engine::Destroy(&gameObject());
}

}  // namespace game
