/*
 * Takes a body off its port's ignore list when it leaves this trigger; without a port the exit
 * does nothing.
 */
#include "game/objects/ObjectTransferPortChild.h"

#include "engine/physics/Collider2D.h"
#include "game/objects/ObjectTransferPort.h"

namespace game {

void ObjectTransferPortChild::Fields(engine::FieldVisitor& v) { v.Field("m_teleport", m_teleport); }

void ObjectTransferPortChild::OnTriggerExit2D(engine::Collider2D& other) {
    if (ObjectTransferPort* port = m_teleport.Get()) port->RemoveIgnore(other.gameObject());
}

}  // namespace game
