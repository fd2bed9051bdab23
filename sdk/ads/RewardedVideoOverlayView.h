#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace sdk {

/// Draws the stand-in rewarded video while it plays: a dark full-screen panel above everything
/// with the placement and a countdown, then "Reward granted". Put one on a persistent object.
class RewardedVideoOverlayView final : public engine::Component {
    ENGINE_COMPONENT(RewardedVideoOverlayView)

    void Awake() override;
    void LateUpdate() override;

    /// The panel (inactive while no video plays).
    engine::GameObject* panel() const;
    /// The text shown on the panel.
    engine::Text* label() const;

private:
    engine::Ref<engine::GameObject> m_panel;
    engine::Ref<engine::Text> m_label;
};

}  // namespace sdk
