#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/frame/PlayerCharacter.h"

namespace game {

/// The character the user controls on foot; one sits in every level template. It registers
/// itself as the run's player when created, so the saved model and the level scene find it,
/// and keeps its hurt-protection window. Movement, firing and the reactions to the hubs come
/// with the player's own controller and input.
class Player final : public PlayerCharacter {
    ENGINE_COMPONENT(Player)

    /// Seconds of hurt protection after a hit.
    float m_immortalTime = 0.5f;
    /// Game time of the last hit.
    float m_startImmortal = -1000.0f;
    /// The object's parent when it was created; carriers re-parent the player.
    engine::Ref<engine::Transform> parent;

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    /// True while the last hit is less than m_immortalTime seconds of game time ago.
    bool Immortal() const override;
    /// The run's health is gone.
    bool isDead() const;
    /// +1 when facing right (x scale 0 or more), else -1.
    int Direction() const;
};

}  // namespace game
