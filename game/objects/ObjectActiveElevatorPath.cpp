/*
 * Turns a keyed on/off trigger into a direction for the platform on the same object. Awake finds
 * the platform and subscribes, OnTrigger passes on changes of state, and OnDestroy ends the
 * subscription and kills the object's tweens.
 */
#include "game/objects/ObjectActiveElevatorPath.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "game/core/GameController.h"
#include "game/objects/MovingPlatform.h"

namespace game {

void ObjectActiveElevatorPath::Fields(engine::FieldVisitor& v) { v.Field("m_key", m_key); }

void ObjectActiveElevatorPath::Awake() {
    m_movingPlatform = GetComponent<MovingPlatform>();
    GameController::triggerEvent.Add(this, &ObjectActiveElevatorPath::OnTrigger);
}

void ObjectActiveElevatorPath::OnDestroy() {
    GameController::triggerEvent.Remove(this, &ObjectActiveElevatorPath::OnTrigger);
    engine::Tweens::Kill(gameObject());
}

void ObjectActiveElevatorPath::OnTrigger(const std::string& key, bool state) {
    // m_state starts false, so a first false is dropped; the run true, true, false gives one
    // MoveForward and one MoveBackward.
    if (key != m_key || state == m_state) return;
    m_state = state;
    if (!m_movingPlatform) return;
    if (state) {
        m_movingPlatform->MoveForward();
    } else {
        m_movingPlatform->MoveBackward();
    }
}

}  // namespace game
