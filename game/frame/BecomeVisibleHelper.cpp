/*
 * Sends one message to a target object the first time the engine reports this object visible.
 */
#include "game/frame/BecomeVisibleHelper.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace game {

void BecomeVisibleHelper::Fields(engine::FieldVisitor& v) {
    v.Field("m_targetObject", m_targetObject);
    v.Field("m_action", m_action);
}

void BecomeVisibleHelper::OnBecameVisible() {
    if (m_isSend) return;
    // Set before sending, and even when the target is gone, so a later appearance doesn't try
    // again.
    m_isSend = true;
    if (engine::GameObject* target = m_targetObject.Get()) target->SendMessage(m_action, {}, false);
}

}  // namespace game
