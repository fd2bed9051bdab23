#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

/// A loading cover the home hub can show; it hides itself 5 s after the last request.
class CircleLoading : public engine::Behaviour {
    ENGINE_COMPONENT(CircleLoading)

public:
    static constexpr float HIDE_AFTER_SECONDS = 5.0f;

    /// The loading circle shown while the hub asks for it (hidden after HIDE_AFTER_SECONDS).
    engine::Ref<engine::GameObject> m_fader;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnActive(bool active);

private:
    engine::Routine WaitStop();
};

}  // namespace game
