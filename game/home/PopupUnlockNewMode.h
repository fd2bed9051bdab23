#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

/// The news that the challenge mode is open: a fire effect, then the popup closes by itself
/// (or by its button) and the home screen points the player at the new mode's button, once.
class PopupUnlockNewMode : public engine::Behaviour {
    ENGINE_COMPONENT(PopupUnlockNewMode)

public:
    static constexpr float FIRE_DELAY = 0.75f;
    static constexpr float AUTO_CLOSE_SECONDS = 3.5f;

    /// The fire effect shown a moment after the popup opens.
    engine::Ref<engine::GameObject> m_fxFire;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    void CloseOnclick();

private:
    engine::Routine IWaitFxFire();
    engine::Routine IWaitUnlockNewMode(float time);
    void Finish();

    engine::CoroutineHandle m_fire;
    engine::CoroutineHandle m_autoClose;
    bool m_finished = false;
};

}  // namespace game
