#include "game/objects/ObjectFlax.h"

namespace game {

void ObjectFlax::Fields(engine::FieldVisitor& v) {
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_width", m_width);
}

}  // namespace game
