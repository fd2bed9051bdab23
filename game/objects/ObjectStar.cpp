#include "game/objects/ObjectStar.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/PlayerCharacter.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectStar::Fields(engine::FieldVisitor& v) { v.Field("m_effect", m_effect); }

void ObjectStar::Start() {
    GameController::UpdateTarget(TargetType::Star);
    m_stop = false;
}

void ObjectStar::OnTriggerEnter2D(engine::Collider2D& other) {
    // The player, or the motorbike rider through its body or a wheel.
    if (m_stop || !other.CompareTag(GameConstant::TAG_PLAYER) || !other.GetComponentInParent<PlayerCharacter>()) return;
    SoundManager::PlaySound("collect-item");
    m_stop = true;
    // One point fewer to collect: the HUD's counter and the exits follow the hub's count.
    GameController::UpdatePoint(1, std::nullopt, 0);
    engine::Destroy(&gameObject());
}

}  // namespace game
