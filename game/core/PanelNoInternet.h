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
    /// The panel's box, shown while the network is missing.
    engine::Ref<engine::GameObject> m_content;
    /// The mask under the box that takes every tap while it shows.
    engine::Ref<engine::GameObject> m_mask;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnNoInternet(bool active);
};

}  // namespace game
