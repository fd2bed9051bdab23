/*
 * Switches off a list of objects the first time a matching key event or a contact with its trigger
 * arrives. Both paths share m_isActive, so whichever comes first uses it up, even with an empty
 * list, and later ones do nothing. Empty references in the list are skipped.
 */
#include "game/objects/ObjectDeactivation.h"

#include "engine/core/GameObject.h"
#include "game/core/GameController.h"

namespace game {

void ObjectDeactivation::Fields(engine::FieldVisitor& v) {
    v.Field("m_objects", m_objects);
    v.Field("m_key", m_key);
}

void ObjectDeactivation::Start() { GameController::triggerEvent.Add(this, &ObjectDeactivation::OnTriggerEvent); }

void ObjectDeactivation::OnDestroy() { GameController::triggerEvent.Remove(this, &ObjectDeactivation::OnTriggerEvent); }

void ObjectDeactivation::OnTriggerEvent(const std::string& key, bool /*state*/) {
    if (key != m_key || m_isActive) return;
    m_isActive = true;
    OnTrigger();
}

void ObjectDeactivation::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
    if (m_isActive) return;
    m_isActive = true;
    OnTrigger();
}

void ObjectDeactivation::OnTrigger() {
    if (!m_objects.empty()) DeActiveChildImmediate();
}

void ObjectDeactivation::DeActiveChildImmediate() {
    for (const auto& object : m_objects) {
        if (object) object->SetActive(false);
    }
}

}  // namespace game
