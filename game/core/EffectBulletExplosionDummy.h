#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

/// A still sample of a weapon's impact effect, for showcase scenes.
class EffectBulletExplosionDummy : public engine::Behaviour {
    ENGINE_COMPONENT(EffectBulletExplosionDummy)

public:
    static constexpr const char* EFFECT_PREFIX = "effect-bullet-";

    /// The weapon whose effect is shown.
    int m_skin = 1;
    /// Show the player's current weapon instead.
    bool m_sync = false;
    /// Template addresses, named "effect-bullet-" followed by a weapon id.
    std::vector<std::string> m_bulletEffects;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    /// Rebuilds the sample: its children are replaced by the chosen weapon's effect.
    void UpdateEffect();
};

}  // namespace game
