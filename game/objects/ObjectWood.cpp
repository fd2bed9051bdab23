/*
 * Gives a plank's sprite and box collider one shared size, applied when the "UpdateDrawSize"
 * message arrives; Awake itself registers the handler and sizes nothing.
 */
#include "game/objects/ObjectWood.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void ObjectWood::Fields(engine::FieldVisitor& v) {
    v.Field("m_spriteRenderer", m_spriteRenderer);
    v.Field("m_boxCollider", m_boxCollider);
    v.Field("m_width", m_width);
    v.Field("m_height", m_height);
}

void ObjectWood::UpdateDrawSize() {
    // Each reference is tested on its own, so a plank with just one of the two parts is still
    // sized.
    if (m_spriteRenderer) m_spriteRenderer->SetSize({m_width, m_height});
    if (m_boxCollider) m_boxCollider->SetSize({m_width, m_height});
}

void ObjectWood::Awake() {
    // Editor tools size the piece by name.
    Messages("UpdateDrawSize", &ObjectWood::UpdateDrawSize);
}

}  // namespace game
