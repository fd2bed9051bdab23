#pragma once

#include "engine/core/Behaviour.h"
#include "game/frame/GameplayTypes.h"

namespace game {

/// Shows the chosen input buttons and the tutorial hand at the player's first entry, then
/// removes itself.
class ObjectTutorialInput final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectTutorialInput)

    /// Shows the walk-right button.
    bool m_activeRight = false;
    /// Shows the walk-left button.
    bool m_activeLeft = false;
    /// Shows the jump button.
    bool m_activeJump = false;
    /// Shows the shoot button.
    bool m_activeShoot = false;
    /// Shows the auto-shoot button.
    bool m_activeShootAuto = false;
    /// The button the hand points at.
    HandTutorialPos m_handPos = HandTutorialPos::None;
    bool m_opened = false;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
