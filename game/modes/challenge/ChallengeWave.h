#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// What the level rules see of a wave of a challenge level: that it is placed (a challenge
/// level's wave count is the number of its active waves) and its number. The wave itself, which
/// counts its monsters and reacts when they are all dead, is WaveChallenge of the challenge scene.
class ChallengeWave : public engine::Behaviour {
public:
    /// This wave's number, 1 unless the template sets it.
    int m_wave = 1;

    int CurrentWave() const { return m_wave; }
};

}  // namespace game
