/*
 * Gives each direct child the same local scale, leaving this object's own scale unchanged.
 */
#include "game/core/ExplosionEffect.h"

#include "engine/core/Transform.h"

namespace game {

void ExplosionEffect::Init(engine::Vector3 scale) {
    engine::Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) self.GetChild(i)->SetLocalScale(scale);
}

}  // namespace game
