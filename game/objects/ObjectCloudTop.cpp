/*
 * Passes each stay and exit contact of this trigger on to the linked cloud, handing over the other
 * object, and does nothing without a cloud.
 */
#include "game/objects/ObjectCloudTop.h"

#include "engine/physics/Collider2D.h"
#include "game/objects/ObjectCloud.h"

namespace game {

void ObjectCloudTop::Fields(engine::FieldVisitor& v) { v.Field("cloud", cloud); }

void ObjectCloudTop::OnTriggerStay2D(engine::Collider2D& other) {
    if (ObjectCloud* c = cloud.Get()) c->TriggerStay(other.gameObject());
}

void ObjectCloudTop::OnTriggerExit2D(engine::Collider2D& other) {
    if (ObjectCloud* c = cloud.Get()) c->TriggerExit(other.gameObject());
}

}  // namespace game
