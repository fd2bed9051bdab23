#include "game/objects/ObjectTutorial.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectTutorial::Fields(engine::FieldVisitor& v) { v.Field("m_tracking", m_tracking); }

void ObjectTutorial::OnTriggerEnter2D(engine::Collider2D& other) {
    // Removal alone keeps it to one entry; a second entry in the same step is ignored too.
    if (gameObject().isPendingDestroy() || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    GameController::ShowTutorial(m_tracking);
    engine::Destroy(&gameObject());
}

}  // namespace game
