#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class Transform;
}  // namespace engine

namespace game {

class ItemSupplyStation;

/// The supply station's offer in an auto-fire room: the room pauses and the player picks a full
/// heal or a rise of maximum health. It opens and closes with the gameplay hub's supply event
/// (the station object of the room opens it, a choice closes it); its animations run on real
/// time and the room resumes once it has faded out.
class PanelSupplyStation final : public engine::Behaviour {
    ENGINE_COMPONENT(PanelSupplyStation)

public:
    static constexpr float OPEN_TIME = 0.5f;
    static constexpr float MASK_IN_TIME = 0.75f;
    static constexpr float MASK_ALPHA = 0.85f;
    static constexpr float CLOSE_TIME = 0.4f;
    static constexpr float MASK_OUT_TIME = 0.5f;

    /// Choice 0 is the full heal, choice 1 the maximum-health rise.
    std::vector<engine::Ref<ItemSupplyStation>> m_itemSupplyStations;
    /// The offer's content, popped in on show.
    engine::Ref<engine::Transform> m_mainContent;
    /// The modal mask, shown and faded in only while the offer is shown.
    engine::Ref<engine::Image> m_mask;
    /// The panel's group: visible, interactable and blocking input only while shown.
    engine::Ref<engine::CanvasGroup> m_canvasGroup;

    bool shown() const { return m_shown; }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnShowPopupSupplyStation(bool show);
    void ActiveCanvas(bool active);

private:
    bool m_shown = false;
};

}  // namespace game
