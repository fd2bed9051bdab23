/*
 * Gives a ground piece's sprite and box one shared width and height when UpdateTileGround is
 * called; Awake only registers that method by name and resizes nothing.
 */
#include "game/objects/ObjectTileGround.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void ObjectTileGround::Fields(engine::FieldVisitor& v) {
    v.Field("m_width", m_width);
    v.Field("m_height", m_height);
    v.Field("m_spriteRenderer", m_spriteRenderer);
    v.Field("m_boxCollider", m_boxCollider);
}

void ObjectTileGround::UpdateTileGround() {
    if (m_spriteRenderer) m_spriteRenderer->SetSize({m_width, m_height});
    // A height of 3 gives a box 2.5 high.
    if (m_boxCollider) m_boxCollider->SetSize({m_width, m_height - 0.5f});
}

void ObjectTileGround::Awake() {
    // Editor tools size the piece by name.
    Messages("UpdateTileGround", &ObjectTileGround::UpdateTileGround);
}

}  // namespace game
