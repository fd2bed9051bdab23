#include "game/objects/ObjectStar.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectStar::Start() {
    GameController::UpdateTarget(TargetType::Star);
    m_stop = false;
}

void ObjectStar::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_stop || !other.CompareTag(GameConstant::TAG_PLAYER) || !other.GetComponent<Player>()) return;
    SoundManager::PlaySound("collect-item", false, false);
    m_stop = true;
    engine::Destroy(&gameObject());
}

}  // namespace game
