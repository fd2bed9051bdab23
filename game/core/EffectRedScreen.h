#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Behaviour;
class Image;
}  // namespace engine

namespace game {

/// The blood overlay at low health: shown below 40 % of the health, with the strong sprite
/// below 10 %.
class EffectRedScreen final : public engine::Component {
    ENGINE_COMPONENT(EffectRedScreen)

    static constexpr float SHOW_BELOW = 0.4f;
    static constexpr float STRONG_BELOW = 0.1f;

    /// The full-screen blood overlay.
    engine::Ref<engine::Image> _img;
    /// The overlay's animation (any behaviour; switched with the image).
    engine::Ref<engine::Behaviour> _anim;
    /// The overlay's sprite from 10 % to 40 % of the health.
    std::string _spriteBloodLight;
    /// The overlay's sprite below 10 % of the health.
    std::string _spriteBloodStrong;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnUpdateHealth(float remainHp, bool isPlus);
};

}  // namespace game
