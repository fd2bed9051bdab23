#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

/// The level screen's no-internet overlay: shows or hides its content and its mask together
/// when the gameplay hub says so (GameController::onNoInternetEvent).
class PanelNoInternet : public engine::Behaviour {
    ENGINE_COMPONENT(PanelNoInternet)

public:
    engine::Ref<engine::GameObject> m_content;
    engine::Ref<engine::GameObject> m_mask;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnNoInternet(bool active);
};

}  // namespace game
