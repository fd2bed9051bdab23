#pragma once

#include "game/bosses/BossDust.h"

namespace game {

/// One dust cloud of a boss 4 trail (see BossDust).
class ObjectBoss4Dust final : public BossDust {
    ENGINE_COMPONENT(ObjectBoss4Dust)
};

}  // namespace game
