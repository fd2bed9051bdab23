#pragma once

#include "game/bosses/ObjectBossChallenge3Bullet.h"

namespace game {

/// A contact part of challenge boss 3: it hurts the player as the boss's hand does (the boss's
/// damage, the part's own name as the source, while the boss fights).
class ObjectBossChallenge3Child final : public ObjectBossChallenge3Bullet {
    ENGINE_COMPONENT(ObjectBossChallenge3Child)
};

}  // namespace game
