#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/frame/GameplayTypes.h"

namespace game {

/// Raises its key on the trigger bus when its object is destroyed (a monster's death, a
/// spawner's clean-up), so that a monster's end can open a door or start an event. Not while
/// the level is being left or the game quits: the listeners are going too.
class ObjectMonsterTriggerDestroy final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectMonsterTriggerDestroy)

    /// The trigger key raised when the monster goes (empty: none).
    std::string m_key;
    /// The value raised with the key.
    bool m_state = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void OnQuit(QuitGameReason reason);
    bool m_quitting = false;
};

}  // namespace game
