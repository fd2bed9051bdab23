/*
 * Swaps a marker's off look for its on look when the player enters, using the static Reset and
 * Reach of ObjectSavePoint. m_saved blocks repeats until Start runs again.
 */
#include "game/objects/ObjectOnOff.h"

#include "engine/physics/Collider2D.h"
#include "game/frame/GameConstant.h"
#include "game/objects/ObjectSavePoint.h"

namespace game {

void ObjectOnOff::Fields(engine::FieldVisitor& v) {
    v.Field("m_isSound", m_isSound);
    v.Field("m_off", m_off);
    v.Field("m_on", m_on);
}

void ObjectOnOff::Start() {
    ObjectSavePoint::Reset(m_off, m_on);
    m_saved = false;
}

void ObjectOnOff::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_saved || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    ObjectSavePoint::Reach(*this, m_isSound, m_off, m_on);
    m_saved = true;
}

}  // namespace game
