#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class ContentSizeFitter;
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace engine

namespace game {

/// Lays the boss strip's row of level nodes out once and then freezes it, so the row's own
/// animations are not undone by the layout every frame.
class LevelUI : public engine::Behaviour {
    ENGINE_COMPONENT(LevelUI)

public:
    /// Height of the frozen row below its anchor.
    static constexpr float NODES_Y = -40.0f;

    /// The row's size fitter, switched off once the row is laid out.
    engine::Ref<engine::ContentSizeFitter> m_sizeFitter;
    /// The row's layout, switched off once the row is laid out.
    engine::Ref<engine::HorizontalLayoutGroup> m_horizontal;
    /// The row of level nodes, laid out again at each update.
    engine::Ref<engine::RectTransform> m_nodes;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;

    /// Lays the row out now (after its nodes were rebuilt) and freezes it again.
    void UpdateUI();

private:
    engine::Routine IWait();
    void SetLayoutEnabled(bool enabled);
    void PlaceNodes();
};

}  // namespace game
