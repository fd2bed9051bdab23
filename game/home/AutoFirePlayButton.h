#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// Starts an auto-fire run of one world from the home screen (the auto-fire popup's play
/// control, until that popup lists the worlds as cards with their daily plays and prices).
class AutoFirePlayButton : public engine::Behaviour {
    ENGINE_COMPONENT(AutoFirePlayButton)

public:
    /// The world the run plays (an index of the auto-fire configuration's worlds).
    int m_worldIndex = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    /// Closes the popup and starts the run: AutoFireController::PlayMode, which the home scene
    /// answers by leaving for the level scene.
    void PlayOnclick();
};

}  // namespace game
