#pragma once

#include "game/bosses/BossDust.h"

namespace game {

/// One dust cloud of a challenge boss 4 trail (see BossDust).
class ObjectBossChallenge4Dust final : public BossDust {
    ENGINE_COMPONENT(ObjectBossChallenge4Dust)
};

}  // namespace game
