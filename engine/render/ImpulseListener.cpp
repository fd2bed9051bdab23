/*
 * Exposes the listener's settings to the field visitor and scales the impulse sum read from
 * ImpulseManager by the gain.
 */
#include "engine/render/ImpulseListener.h"

#include "engine/render/ImpulseManager.h"

namespace engine {

void ImpulseListener::Fields(FieldVisitor& v) {
    v.Field("m_gain", m_gain);
    v.Field("m_use2DDistance", m_use2DDistance);
}

Vector3 ImpulseListener::Displacement(Vector3 cameraPosition) const {
    return ImpulseManager::GetImpulseAt(cameraPosition, m_use2DDistance) * m_gain;
}

}  // namespace engine
