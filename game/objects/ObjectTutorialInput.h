#pragma once

#include "engine/core/Behaviour.h"
#include "game/frame/GameplayTypes.h"

namespace game {

/// Shows the chosen input buttons and the tutorial hand at the player's first entry, then
/// removes itself.
class ObjectTutorialInput final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectTutorialInput)

    bool m_activeRight = false;
    bool m_activeLeft = false;
    bool m_activeJump = false;
    bool m_activeShoot = false;
    bool m_activeShootAuto = false;
    /// The button the hand points at.
    HandTutorialPos m_handPos = HandTutorialPos::None;
    bool m_opened = false;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
