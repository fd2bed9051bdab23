#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
class Tween;
}  // namespace engine

namespace game {

/// Blinks the reload icon above the character while it is shown.
class PlayerReloadBullet final : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerReloadBullet)

    static constexpr float BLINK_SECONDS = 0.25f;

    /// The reload sprite (the object's own when not set).
    engine::Ref<engine::SpriteRenderer> m_reload;
    engine::Ref<engine::Tween> m_blinkReloadTweener;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Kill();
};

}  // namespace game
