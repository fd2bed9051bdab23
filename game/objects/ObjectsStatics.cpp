/*
 * Clears seven class-wide events directly and leaves the statics of keys and carriers to those
 * classes' own reset functions.
 */
#include "game/objects/ObjectsStatics.h"

#include "game/objects/ObjectCarrier.h"
#include "game/objects/ObjectHelicopter.h"
#include "game/objects/ObjectHome.h"
#include "game/objects/ObjectKey.h"
#include "game/objects/ObjectSprings.h"
#include "game/objects/ObjectSwitch.h"
#include "game/objects/ObjectTeleport.h"
#include "game/objects/ObjectTransferPort.h"

namespace game {

void ObjectsStatics::Reset() {
    // Clearing drops the handlers, so a listener that outlives the reset must be added again to
    // hear further events.
    ObjectHelicopter::areaEvent.Clear();
    ObjectHome::areaEvent.Clear();
    ObjectSprings::m_triggerEvent.Clear();
    ObjectSwitch::s_syncTransformEvent.Clear();
    ObjectSwitch::s_masterEvent.Clear();
    ObjectTeleport::m_trigger.Clear();
    ObjectTransferPort::m_trigger.Clear();
    ObjectKey::ResetStatics();
    ObjectCarrier::ResetStatics();
}

}  // namespace game
