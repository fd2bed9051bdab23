#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine

namespace game {

/// A damage number over a hurt object: "-" and the damage, which waits, drifts up and away from
/// the player, and goes.
class DamageEffect final : public engine::Behaviour {
    ENGINE_COMPONENT(DamageEffect)

    static constexpr float WAIT_SECONDS = 0.5f;
    static constexpr float MOVE_SECONDS = 0.5f;
    static constexpr int SORTING_ORDER = 1000;

    /// The floating text that shows the damage ("-" and the amount).
    engine::Ref<engine::TextMesh> m_textDamage;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    /// Shows `damage` over `parent` (the hurt object).
    void Init(int damage, engine::Transform& parent);

private:
    engine::Ref<engine::Transform> m_player;
};

}  // namespace game
