#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class RectTransform;
}

namespace game {

/// The tap hint of the helicopter levels: a hand sweeping back and forth over a tap area that
/// covers the screen. A tap anywhere hides it, and the flight and its countdown go on.
class HandTutorialUI final : public engine::Behaviour, public engine::IPointerDownHandler {
    ENGINE_COMPONENT(HandTutorialUI)

    static constexpr float DEFAULT_MOVE_TIME = 4.0f;

    /// The tap area, stretched over the screen when the hint starts.
    engine::Ref<engine::RectTransform> m_tapArea;
    /// The hand, swept back and forth along m_path while the hint shows.
    engine::Ref<engine::RectTransform> m_handRect;
    /// Seconds of one sweep.
    float m_moveTime = DEFAULT_MOVE_TIME;
    /// The sweep runs from the first to the last of these anchored positions.
    std::vector<engine::Vector2> m_path;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEventData& data) override;

    void MoveHandTutorial();
};

}  // namespace game
