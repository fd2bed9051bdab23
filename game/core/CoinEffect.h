#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace engine

namespace game {

/// A coin credit with a rising label: "+" and five times the coins, which rises, fades and goes.
/// Dying enemies that drop no coin objects use it.
class CoinEffect final : public engine::Behaviour {
    ENGINE_COMPONENT(CoinEffect)

    static constexpr float RISE_SECONDS = 0.5f;
    static constexpr float ICON_FADE_SECONDS = 0.495f;
    static constexpr float LABEL_FADE_SECONDS = 0.5f;

    /// Credits `coin` coins now and rises one unit.
    void Init(int coin, engine::Transform& parent);
    /// The same, rising to a random point above.
    void InitRandom(int coin, engine::Transform& parent);

    engine::TextMesh* text() const;

private:
    void SetUp(int coin, engine::Transform& parent);
    void Rise(engine::Vector3 target);
    engine::Ref<engine::TextMesh> m_text;
    engine::Ref<engine::SpriteRenderer> m_icon;
};

}  // namespace game
