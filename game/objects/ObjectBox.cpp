/*
 * Exposes the push flag to the field visitor as m_isPush.
 */
#include "game/objects/ObjectBox.h"

namespace game {

void ObjectBox::Fields(engine::FieldVisitor& v) { v.Field("m_isPush", m_isPush); }

}  // namespace game
