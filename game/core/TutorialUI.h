#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Sequence;
class Transform;
}  // namespace engine

namespace game {

/// The tutorial card of a level: shown on the hub's showTutorialEvent, it scales its card in
/// and offers its close button only after m_timeDelay seconds. The level keeps running.
class TutorialUI : public engine::Behaviour {
    ENGINE_COMPONENT(TutorialUI)

    /// Seconds of the card's scale in and out.
    static constexpr float SCALE_SECONDS = 0.25f;

    /// Seconds of game time before the close button is shown.
    float m_timeDelay = 3.0f;
    /// The tutorial panel.
    engine::Ref<engine::GameObject> m_panel;
    /// The card that scales in and out.
    engine::Ref<engine::Transform> m_content;
    /// The close button.
    engine::Ref<engine::GameObject> m_buttonClose;

    /// showTutorialEvent: shows the card for the tutorial named `tracking`.
    void OnShow(const std::string& tracking);
    /// Scales the card out, then hides the panel.
    void CloseOnclick();

    /// The tutorial being shown.
    const std::string& tracking() const { return m_tracking; }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowCloseButton(bool show);

    std::string m_tracking;
    engine::Ref<engine::Sequence> m_closeDelay;
};

}  // namespace game
