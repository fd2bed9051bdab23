/*
 * Switches the row's fitter and layout group on just long enough to arrange the nodes, then off
 * again, and sets the row's height last. Enabling does this across one frame in a coroutine, while
 * UpdateUI forces the rebuild at once.
 */
#include "game/home/LevelUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Wait.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace game {

void LevelUI::Fields(engine::FieldVisitor& v) {
    v.Field("m_sizeFitter", m_sizeFitter);
    v.Field("m_horizontal", m_horizontal);
    v.Field("m_nodes", m_nodes);
}

void LevelUI::OnEnable() { StartCoroutine(IWait()); }

engine::Routine LevelUI::IWait() {
    SetLayoutEnabled(true);
    // The enabled layout gets one frame to run before it is switched off.
    co_await engine::WaitFrames(1);
    SetLayoutEnabled(false);
    PlaceNodes();
}

void LevelUI::UpdateUI() {
    SetLayoutEnabled(true);
    if (engine::RectTransform* nodes = m_nodes.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*nodes);
    SetLayoutEnabled(false);
    PlaceNodes();
}

void LevelUI::SetLayoutEnabled(bool enabled) {
    if (engine::ContentSizeFitter* fitter = m_sizeFitter.Get()) fitter->SetEnabled(enabled);
    if (engine::HorizontalLayoutGroup* row = m_horizontal.Get()) row->SetEnabled(enabled);
}

void LevelUI::PlaceNodes() {
    engine::RectTransform* nodes = m_nodes.Get();
    if (!nodes) return;
    const engine::Vector2 at = nodes->anchoredPosition();
    // Keeps the x the layout gave; the layout must be off by now, or it could move the row again.
    nodes->SetAnchoredPosition({at.x, NODES_Y});
}

}  // namespace game
