#pragma once

#include "game/bosses/BossDust.h"

namespace game {

/// One dust cloud of a boss 1 trail (see BossDust).
class ObjectBoss1Dust final : public BossDust {
    ENGINE_COMPONENT(ObjectBoss1Dust)
};

}  // namespace game
