/*
 * Forwards a body's exit from the surrounding zone to its portal, which drops the body from the
 * ignore list; with no portal set, nothing happens.
 */
#include "game/objects/ObjectTeleportChild.h"

#include "engine/physics/Collider2D.h"
#include "game/objects/ObjectTeleport.h"

namespace game {

void ObjectTeleportChild::Fields(engine::FieldVisitor& v) { v.Field("m_teleport", m_teleport); }

void ObjectTeleportChild::OnTriggerExit2D(engine::Collider2D& other) {
    if (ObjectTeleport* teleport = m_teleport.Get()) teleport->RemoveIgnore(other.gameObject());
}

}  // namespace game
