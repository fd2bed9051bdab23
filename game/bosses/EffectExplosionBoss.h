#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// On a boss's explosion effect: plays "boss_explosion" at the effect a while (real time) after
/// the effect starts, unless told to stay silent.
class EffectExplosionBoss final : public engine::Behaviour {
    ENGINE_COMPONENT(EffectExplosionBoss)

    // Editor fields.
    /// Stay silent: no explosion sound at all.
    bool stopSound = false;
    /// The explosion sound loops.
    bool loop = false;
    /// Real-time seconds before the sound.
    float timeWait = 2.0f;
    /// Hearing distance.
    float distance = 50.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

private:
    engine::Routine IPlaySound();
};

}  // namespace game
