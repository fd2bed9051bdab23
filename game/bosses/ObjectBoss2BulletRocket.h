#pragma once

#include "game/bosses/ObjectBoss1BulletRocket.h"

namespace game {

/// Boss 2's homing rocket, fired in pairs from its shoulder guns: boss 1's rocket in every way.
class ObjectBoss2BulletRocket final : public ObjectBoss1BulletRocket {
    ENGINE_COMPONENT(ObjectBoss2BulletRocket)
};

}  // namespace game
