#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// One wave of a challenge level, placed once per wave in the level template. The level rules
/// count the active waves when the level is in place; the wave's monsters and its cleared
/// reaction come with the challenge scene.
class WaveChallenge final : public engine::Behaviour {
    ENGINE_COMPONENT(WaveChallenge)
};

}  // namespace game
